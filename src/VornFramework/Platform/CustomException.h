#pragma once

#include <stdexcept>
#include <string>

namespace VornFramework
{
// Carries a message to crash reporting as a non-fatal error; the game never throws it.
class CustomException : public std::runtime_error
{
public:
    CustomException() : std::runtime_error("") {}
    explicit CustomException(const std::string& message) : std::runtime_error(message) {}
};
} // namespace VornFramework
