/*
 * Keeps each copied text in memory and also hands it to SDL when a real video driver is running.
 * Reads prefer the system clipboard and fall back to the memory copy when that has no text.
 */
#include "Engine/Clipboard.h"

#include <SDL2/SDL.h>
#include <mutex>
#include <string_view>

namespace Engine
{
namespace
{
std::mutex gMutex;
std::string gText;

// The offscreen and dummy drivers have no clipboard of their own.
bool SystemClipboard()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}
} // namespace

void Clipboard::SetText(const std::string& text)
{
    {
        // The inner block releases the lock before SDL is called.
        std::lock_guard lock(gMutex);
        gText = text;
    }
    if (SystemClipboard())
        SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::GetText()
{
    if (SystemClipboard() && SDL_HasClipboardText())
    {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        // SDL allocated this text, so SDL_free must release it, after the copy is made.
        SDL_free(text);
        return copy;
    }
    std::lock_guard lock(gMutex);
    return gText;
}
} // namespace Engine
