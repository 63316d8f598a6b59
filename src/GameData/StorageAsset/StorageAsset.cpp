/*
 * Brings a file from its URL into the data folder and from there into memory, and tells listeners
 * the outcome through multicast events. Download answers at once, waits for a task already queued
 * under the same id, or queues a new one whose body goes through WriteDownload before completion
 * is raised. Failures along that way end in Fail, which also removes the file on disk. Load is a
 * separate step that turns the stored file into an object through the subclass's OnLoad.
 */
#include "GameData/StorageAsset/StorageAsset.h"

#include "Engine/Assets/Bundle.h"
#include "Engine/Storage/PersistentData.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/Download/DownloadBufferTask.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Utils/FileUtil.h"

#include <cctype>
#include <exception>
#include <system_error>
#include <utility>

namespace GameModules
{
namespace
{
constexpr const char* TAG = "StorageAsset";

bool IsSafePart(std::string_view part)
{
    if (part.empty() || part == "." || part == "..")
        return false;
    // std::isalnum is undefined for negative values, so bytes above 127 are read as unsigned char.
    for (unsigned char c : part)
    {
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.')
            return false;
    }
    return true;
}
} // namespace

StorageAsset::StorageAsset(std::string id, std::string url, std::string relativePath, TaskPriority priority)
    : id(std::move(id)), url(std::move(url)), priority(priority)
{
    if (IsSafeRelativePath(relativePath))
    {
        std::filesystem::path root = Engine::PersistentData::Path();
        // Joining onto an empty root would give a path relative to the working directory, so path
        // stays empty instead.
        if (!root.empty())
            path = root / relativePath;
    }
    else
    {
        // The id parameter has been moved from by now, so the message reads the member.
        Vorn::Log::E(TAG, "refused the file path of asset {0}: {1}", this->id, relativePath);
    }
}

StorageAsset::~StorageAsset() = default;

bool StorageAsset::IsSafeRelativePath(std::string_view relativePath)
{
    if (relativePath.empty() || relativePath.size() > 255)
        return false;
    size_t start = 0;
    while (true)
    {
        size_t slash = relativePath.find('/', start);
        // For "theme/70003_asset" the first pass checks "theme" and sets start to 6, the second
        // finds no slash and checks "70003_asset" to the end. A leading, doubled or trailing slash
        // yields an empty part, which is refused.
        if (!IsSafePart(relativePath.substr(start, slash == std::string_view::npos ? slash : slash - start)))
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

bool StorageAsset::IsExists() const
{
    std::error_code ec;
    // The error_code overload does not throw: a file that cannot be queried counts as absent.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void StorageAsset::Download(std::function<void()> success, std::function<void()> failure,
                            std::function<void(float)> progress, bool addFirst)
{
    // The callbacks are added before the early exits below, so an immediate failure or completion
    // reaches them too.
    onDownloadComplete.Add(std::move(success));
    onDownloadFail.Add(std::move(failure));
    onDownloadProgress.Add(std::move(progress));

    if (url.empty() || path.empty())
    {
        Fail();
        return;
    }
    if (IsExists() || IsLoaded())
    {
        onDownloadComplete.Raise();
        return;
    }
    if (VornFramework::AssetDownloader::ContainTask(id))
        return;

    auto task = std::make_shared<VornFramework::DownloadBufferTask>(id, priority, url, 3, 90);
    // The queued task can outlive this object while its handlers hold a raw this. The weak token
    // expires with the object and turns late calls into no-ops.
    std::weak_ptr<bool> alive = _alive;
    task->AddSuccessHandler(
        [this, alive](VornFramework::DownloadTask&, const Engine::HttpResponse& request)
        {
            if (!alive.expired())
                WriteDownload(request.body);
        });
    task->AddFailHandler(
        [this, alive](VornFramework::DownloadTask&)
        {
            if (!alive.expired())
                Fail();
        });
    task->AddProgressHandler(
        [this, alive](float value)
        {
            if (!alive.expired())
                onDownloadProgress.Raise(value);
        });
    VornFramework::AssetDownloader::AddTask(task, addFirst);
}

void StorageAsset::WriteDownload(const std::string& body)
{
    // A file other than the one the game was told of is a failed download, never stored.
    if (!sha256.empty() && Engine::Bundle::Sha256Hex(body) != sha256)
    {
        Vorn::Log::E(TAG, "asset {0} does not have the expected digest: dropped", id);
        Fail();
        return;
    }
    try
    {
        VornFramework::FileUtil::CreateDir(path.parent_path());
        // Written beside the target and moved into place: a crash never leaves half a file.
        if (!VornFramework::FileUtil::WriteFile(path, std::string_view(body)))
        {
            Vorn::Log::E(TAG, "asset {0} could not be written to the data folder", id);
            Fail();
            return;
        }
        // Raised inside the try block, so an exception that escapes a completion callback also
        // ends in Fail, which deletes the file just written.
        onDownloadComplete.Raise();
    }
    catch (const std::exception& e)
    {
        Vorn::Log::E(TAG, "asset {0} download completion failed: {1}", id, e.what());
        Fail();
    }
    catch (...)
    {
        Vorn::Log::E(TAG, "asset {0} download completion failed", id);
        Fail();
    }
}

void StorageAsset::Fail()
{
    if (IsExists())
        VornFramework::FileUtil::DeleteFile(path);
    onDownloadFail.Raise();
}

void StorageAsset::Load()
{
    if (IsExists())
    {
        // The result replaces the previous asset even when it is empty, so a failed OnLoad leaves
        // the asset unloaded. A missing file leaves the old value in place.
        asset = OnLoad();
        if (asset.has_value())
        {
            onLoadComplete.Raise(asset);
            return;
        }
    }
    onLoadFail.Raise();
}

// Once a value is stored here IsLoaded is true, so a later Download completes without queueing,
// provided url and path are set.
void StorageAsset::SetPackageAsset(std::any object)
{
    asset = std::move(object);
    onLoadComplete.Raise(asset);
}
} // namespace GameModules
