#pragma once

#include "Cheat/ICheatCategory.h"

#include <string>

namespace VornFramework
{
// "配置": replaces the level arrangement in use (and its cache) with one fetched from a typed
// URL or from the debug object of the cloud file store.
class MainCategory_Config : public ICheatCategory
{
public:
    static constexpr const char* CategoryName = "配置";
    static constexpr const char* SuccessTip = "配置热更成功";
    static constexpr const char* FailureTip = "配置热更失败，重试";

    std::string Category() const override { return CategoryName; }
    void InitCategory(CheatController& manager) override;

    static std::string DebugLevelConfigUrl();
    // Starts one fetch; the arrangement changes only when the answer is a complete, valid one.
    static void FetchLevelConfig(const std::string& url);

private:
    std::string _stageLevelConfigUrl;
};
} // namespace VornFramework
