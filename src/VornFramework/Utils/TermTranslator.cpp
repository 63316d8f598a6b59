/*
 * Keeps one process-wide lookup behind a mutex; Translate copies it under the lock and calls the
 * copy unlocked, so a lookup may itself call Set or Translate.
 */
#include "VornFramework/Utils/TermTranslator.h"

#include <mutex>

namespace VornFramework
{
namespace
{
std::mutex gMutex;
TermTranslator::Lookup gLookup;
} // namespace

void TermTranslator::Set(Lookup lookup)
{
    std::lock_guard lock(gMutex);
    gLookup = std::move(lookup);
}

std::string TermTranslator::Translate(const std::string& termKey)
{
    Lookup lookup;
    {
        std::lock_guard lock(gMutex);
        lookup = gLookup;
    }
    return lookup ? lookup(termKey) : termKey;
}
} // namespace VornFramework
