#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace TestSupport
{
// Held by every test that moves the X pointer: ctest runs test programs in parallel on one
// display, and two tests moving the one pointer would click into each other's windows.
class XPointerLock
{
public:
    XPointerLock() : _fd(::open("/tmp/vorn-test-x-pointer.lock", O_CREAT | O_RDWR, 0666))
    {
        if (_fd >= 0)
            ::flock(_fd, LOCK_EX);
    }
    ~XPointerLock()
    {
        if (_fd >= 0)
        {
            ::flock(_fd, LOCK_UN);
            ::close(_fd);
        }
    }
    XPointerLock(const XPointerLock&) = delete;
    XPointerLock& operator=(const XPointerLock&) = delete;

private:
    int _fd;
};
} // namespace TestSupport
