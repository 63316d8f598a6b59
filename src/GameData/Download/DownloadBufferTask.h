#pragma once

#include "GameData/Download/DownloadTask.h"

namespace VornFramework
{
// A download kept in memory: the success handlers read the bytes from the finished request's
// body. A body that did not arrive whole is a failed try, never a success.
class DownloadBufferTask : public DownloadTask
{
public:
    using DownloadTask::DownloadTask;

protected:
    DownloadHandler CreateDownloadHandler() const override { return {}; }
};
} // namespace VornFramework
