#pragma once

namespace Platform
{
// How a test double answers an asynchronous request or a start.
enum class EAnswerMode
{
    // At once, on the calling thread.
    Immediate,
    // On the double's own worker thread, as platform SDKs do.
    Worker,
    // Kept until the test releases it.
    Held,
    // Never: the service fails to start or answer.
    Never,
};
} // namespace Platform
