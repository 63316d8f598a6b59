/*
 * Filters a capture's lines by type and returns their texts. Each function works on the copy that
 * Lines returns, so lines logged during the loop are not seen.
 */
#pragma once

#include "Support/LogCapture.h"

#include <string>
#include <vector>

namespace VornTest
{
// The texts of the captured lines of one type, in order.
inline std::vector<std::string> Texts(const EngineTest::LogCapture& log, Engine::ELogType type)
{
    std::vector<std::string> texts;
    for (const auto& line : log.Lines())
        if (line.type == type)
            texts.push_back(line.text);
    return texts;
}

// Gives the same list as the capture's own Texts.
inline std::vector<std::string> AllTexts(const EngineTest::LogCapture& log)
{
    std::vector<std::string> texts;
    for (const auto& line : log.Lines())
        texts.push_back(line.text);
    return texts;
}

// Errors and exceptions.
inline std::vector<std::string> Problems(const EngineTest::LogCapture& log)
{
    // Narrower than LogCapture::Problems, which also takes warnings: after one warning and one
    // error this returns one text, that one two.
    std::vector<std::string> texts;
    for (const auto& line : log.Lines())
        if (line.type == Engine::ELogType::Error || line.type == Engine::ELogType::Exception)
            texts.push_back(line.text);
    return texts;
}
} // namespace VornTest
