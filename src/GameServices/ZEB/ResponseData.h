#pragma once

namespace VornFramework::ZEB
{
// The envelope of a backend answer: {"data": ...}.
template <class T> struct ResponseData
{
    T data{};
};
} // namespace VornFramework::ZEB
