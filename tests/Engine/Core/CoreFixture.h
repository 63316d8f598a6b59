/*
 * Gives the core tests a freshly reset engine, a hand-stepped clock, a log capture and a component
 * that records its own callbacks. A test adds Recorders that share the fixture's journal, calls
 * Step, and compares the journal with the expected order. Behaviour special to one test goes into
 * a Recorder's function members, so no new component class is needed.
 */
#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CoreTest
{
// A clean engine per test, a stepped clock and the log lines of the test.
class CoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(true);
    }
    void TearDown() override
    {
        // Destroys objects the test left behind. Their OnDestroy still writes to the journal,
        // which works because fixture members live until after TearDown.
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(false);
        Engine::Debug::SetEchoToStderr(true);
    }

    // Runs whole frames one after another, each advancing the clock by dt seconds.
    static void Step(int frames = 1, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Application::Tick(dt);
    }

    // Declared before the objects' teardown so OnDestroy during Reset can still write here.
    std::vector<std::string> journal;
    EngineTest::LogCapture log;
};

// Writes every callback it gets to a shared journal as "<name>.<callback>".
class Recorder : public Engine::Behaviour
{
public:
    // Keeps a reference to the journal, so the journal must outlive the component.
    Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name))
    {
    }

    // Optional extra work for a callback. On an active object, AddComponent has already called
    // Awake and OnEnable by the time it returns, so setting those two afterwards is too late for
    // the first call.
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override
    {
        // The flag becomes a digit: "a.Pause1" on pausing, "a.Pause0" on resuming.
        _journal.push_back(_name + ".Pause" + (paused ? "1" : "0"));
    }
    void OnApplicationFocus(bool focused) override
    {
        _journal.push_back(_name + ".Focus" + (focused ? "1" : "0"));
    }
    void OnApplicationQuit() override { _journal.push_back(_name + ".Quit"); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& then)
    {
        // Written before the extra work runs, so whatever that work causes appears after this
        // entry.
        _journal.push_back(_name + "." + what);
        // Calling an empty std::function throws, hence the test.
        if (then)
            then(*this);
    }

    std::vector<std::string>& _journal;
    std::string _name;
};
} // namespace CoreTest
