/*
 * Test support that turns ad callbacks into lines of text. For() builds a set of callbacks for one
 * format, each of which writes its line through Add(), and a test later reads the lines and the
 * threads they came on. One log can serve several formats, since the format is part of the line.
 */
#pragma once

#include "Platform/Ads/IMediationService.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace AdsPlatformTest
{
// Every callback of every format as one line ("onLoaded INTER inter-1 <network>"), with the
// thread it came on. Safe from the service's worker.
class CallbackLog
{
public:
    // The callbacks hold a plain pointer to this log, so it must outlive the service they are
    // given to. The format text is captured by value and stays valid after this method returns.
    Platform::AdCallbacks For(Platform::EAdFormat format)
    {
        const std::string f = Platform::AdFormatText(format);
        Platform::AdCallbacks c;
        c.onLoaded = [this, f](const std::string& id, const Platform::AdInfo& ad)
        { Add("onLoaded " + f + " " + id + " " + ad.networkName); };
        c.onLoadFailed = [this, f](const std::string& id, const Platform::AdErrorInfo& e)
        { Add("onLoadFailed " + f + " " + id + " " + Platform::AdErrorCodeName(e.code)); };
        c.onDisplayed = [this, f](const std::string& id, const Platform::AdInfo&)
        { Add("onDisplayed " + f + " " + id); };
        c.onDisplayFailed =
            [this, f](const std::string& id, const Platform::AdErrorInfo& e, const Platform::AdInfo&)
        { Add("onDisplayFailed " + f + " " + id + " " + Platform::AdErrorCodeName(e.code)); };
        c.onClicked = [this, f](const std::string& id, const Platform::AdInfo&)
        { Add("onClicked " + f + " " + id); };
        c.onRevenuePaid = [this, f](const std::string& id, const Platform::AdInfo& ad)
        { Add("onRevenuePaid " + f + " " + id + " " + std::to_string(ad.revenue)); };
        c.onHidden = [this, f](const std::string& id, const Platform::AdInfo&)
        { Add("onHidden " + f + " " + id); };
        c.onReviewCreativeIdGenerated =
            [this, f](const std::string& id, const std::string&, const Platform::AdInfo&)
        { Add("onReviewCreativeIdGenerated " + f + " " + id); };
        c.onRewardReceived =
            [this, f](const std::string& id, const Platform::AdReward& r, const Platform::AdInfo&)
        { Add("onRewardReceived " + f + " " + id + " " + std::to_string(r.amount)); };
        return c;
    }

    void Add(std::string line)
    {
        // Both lists grow under one lock, so entry i of the threads belongs to line i.
        std::lock_guard lock(_mutex);
        _lines.push_back(std::move(line));
        _threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> Lines() const
    {
        // Returns a copy, so the caller can go through it while the worker keeps adding. Lines()
        // and Threads() lock separately, so a callback arriving between the two calls makes the
        // second list longer.
        std::lock_guard lock(_mutex);
        return _lines;
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard lock(_mutex);
        return _threads;
    }
    void Clear()
    {
        // Both lists are emptied together, or the lines and their threads would no longer match by
        // index.
        std::lock_guard lock(_mutex);
        _lines.clear();
        _threads.clear();
    }

private:
    // Mutable because the const readers have to lock it too.
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::thread::id> _threads;
};
} // namespace AdsPlatformTest
