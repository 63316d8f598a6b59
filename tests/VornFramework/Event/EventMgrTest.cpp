/*
 * Exercises an event bus that files listeners under a record type and calls them in the order they
 * were added. A listener's identity is its receiver plus its method, or an owner address when it
 * wraps a lambda; adding, refusing and removing all go by that identity. Most tests let Recorder
 * objects write into one shared list of strings, so a single comparison covers who was called,
 * with what and in which order. Each test gets its own bus.
 */
#include "VornFramework/Event/EventMgr.h"

#include "Engine/Debug.h"
#include "Support/LogLines.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using VornFramework::EventDelegate;
using VornFramework::EventMgr;

// Writes "name:what" for every call it hears. It keeps a reference to the fixture's list, which
// must outlive it.
class Recorder
{
public:
    explicit Recorder(std::vector<std::string>& calls, std::string name)
        : _calls(calls), _name(std::move(name))
    {
    }
    void OnCoin(const EventCoinChange& e)
    {
        _calls.push_back(_name + ":coin" + std::to_string(e.CurrentNumber));
    }
    void OnCoinAgain(const EventCoinChange&) { _calls.push_back(_name + ":again"); }
    void OnShuffle(const EventShuffle&) { _calls.push_back(_name + ":shuffle"); }
    void OnBase(const GameEvent&) { _calls.push_back(_name + ":base"); }

private:
    std::vector<std::string>& _calls;
    std::string _name;
};

class EventMgrTest : public ::testing::Test
{
protected:
    EventMgr _bus;
    std::vector<std::string> _calls;
};

TEST_F(EventMgrTest, ListenersHearTheirTypeInOrderOfAdding)
{
    Recorder a(_calls, "a");
    Recorder b(_calls, "b");
    // b is added before a, so the expected order can come from adding and not from name or
    // declaration order.
    _bus.AddListener(&b, &Recorder::OnCoin);
    _bus.AddListener(&a, &Recorder::OnCoin);
    _bus.AddListener(&a, &Recorder::OnShuffle);
    _bus.Raise(EventCoinChange(120));
    // Nobody listens for this type, so it leaves no entry.
    _bus.Raise(EventMove());
    EXPECT_EQ(_calls, (std::vector<std::string>{"b:coin120", "a:coin120"}));
}

TEST_F(EventMgrTest, SameObjectAndMethodIsOneListener)
{
    Recorder a(_calls, "a");
    _bus.AddListener(&a, &Recorder::OnCoin);
    // Made separately, same receiver and method: not added again.
    _bus.AddListener<EventCoinChange>(EventDelegate<EventCoinChange>(&a, &Recorder::OnCoin));
    // Another method of the same object is another listener.
    _bus.AddListener(&a, &Recorder::OnCoinAgain);
    _bus.Raise(EventCoinChange(1));
    EXPECT_EQ(_calls, (std::vector<std::string>{"a:coin1", "a:again"}));

    // Removal with a fresh value of the same identity works; removing twice changes nothing.
    _calls.clear();
    // The delegate built inside this call is a new one; it is matched by receiver and method. The
    // second removal finds nothing and passes quietly.
    _bus.RemoveListener(&a, &Recorder::OnCoin);
    _bus.RemoveListener(&a, &Recorder::OnCoin);
    _bus.Raise(EventCoinChange(2));
    EXPECT_EQ(_calls, (std::vector<std::string>{"a:again"}));
}

// An identity can be registered once on the whole bus, not once per record type. The later
// subscription to EventShuffle is dropped without an error.
TEST_F(EventMgrTest, FirstSubscriptionOfAListenerWinsAcrossTypes)
{
    Recorder a(_calls, "a");
    _bus.AddListener<GameEvent>(EventDelegate<GameEvent>(&a, &Recorder::OnBase));
    // The same listener for another record type is refused.
    _bus.AddListener<EventShuffle>(EventDelegate<EventShuffle>(&a, &Recorder::OnBase));
    // This raise reaches nobody, because the listener stayed with GameEvent. The next one names
    // GameEvent as the type and produces the single entry.
    _bus.Raise(EventShuffle());
    _bus.Raise<GameEvent>(EventShuffle());
    EXPECT_EQ(_calls, (std::vector<std::string>{"a:base"}));
}

TEST_F(EventMgrTest, RemovingUnknownListenerOrRaisingUnheardTypeDoesNothing)
{
    Recorder a(_calls, "a");
    _bus.RemoveListener(&a, &Recorder::OnCoin);
    _bus.Raise(EventCoinChange(3));
    _bus.AddListener(&a, &Recorder::OnCoin);
    _bus.Raise(EventCoinChange(4));
    EXPECT_EQ(_calls, (std::vector<std::string>{"a:coin4"}));
}

// Naming the type in the call selects the listeners of that type, whatever the object really is.
// Passing a base reference without a type looks up the object's actual type.
TEST_F(EventMgrTest, StaticAndRunTimeTypeRaise)
{
    Recorder a(_calls, "a");
    _bus.AddListener(&a, &Recorder::OnCoin);
    EventCoinChange coins(9);
    const GameEvent& asBase = coins;
    _bus.Raise<GameEvent>(coins); // listeners of GameEvent: none
    EXPECT_TRUE(_calls.empty());
    _bus.Raise(asBase); // run-time type: EventCoinChange
    EXPECT_EQ(_calls, (std::vector<std::string>{"a:coin9"}));
}

TEST_F(EventMgrTest, RaiseWalksTheListAsItStoodWhenItBegan)
{
    int selfCalls = 0;
    int otherCalls = 0;
    int lateCalls = 0;
    // A lambda has no receiver of its own, so the address of its counter serves as the identity by
    // which it can be removed.
    EventDelegate<EventTileSelect> late(&lateCalls, [&](const EventTileSelect&) { ++lateCalls; });
    EventDelegate<EventTileSelect> other(&otherCalls, [&](const EventTileSelect&) { ++otherCalls; });
    // The lambda refers to self while self is still being built. That is fine because the body
    // first runs in Raise, when the delegate is complete.
    EventDelegate<EventTileSelect> self(&selfCalls,
                                        [&](const EventTileSelect&)
                                        {
                                            ++selfCalls;
                                            // A tutorial step removes itself, another listener, and
                                            // subscribes a new one.
                                            _bus.RemoveListener(self);
                                            _bus.RemoveListener(other);
                                            _bus.AddListener(late);
                                        });
    _bus.AddListener(self);
    _bus.AddListener(other);
    _bus.Raise(EventTileSelect());
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 1); // removed during the raise, still called in it
    EXPECT_EQ(lateCalls, 0);  // added during the raise, first heard by the next one
    // The changes made during the first raise take effect now: self and other stay at 1, and late
    // goes from 0 to 1.
    _bus.Raise(EventTileSelect());
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(EventMgrTest, ThrowingListenerIsLoggedAndRaiseGoesOn)
{
    Engine::Debug::SetEchoToStderr(false);
    EngineTest::LogCapture log;
    Recorder a(_calls, "a");
    // Used for its address alone, which gives the throwing lambda an identity.
    int owner = 0;
    _bus.AddListener<EventPropUse>(
        EventDelegate<EventPropUse>(&owner, [](const EventPropUse&) { throw std::runtime_error("broken"); }));
    _bus.AddListener<EventPropUse>(EventDelegate<EventPropUse>(
        &a, [&](const EventPropUse& e) { _calls.push_back(std::to_string(e.Prop)); }));
    // The throwing listener was added first, so the entry from the second one proves that the
    // raise continued past the exception.
    EXPECT_NO_THROW(_bus.Raise(EventPropUse(90005)));
    const std::vector<std::string> errors = VornTest::Texts(log, Engine::ELogType::Error);
    EXPECT_EQ(_calls, (std::vector<std::string>{"90005"}));
    ASSERT_EQ(errors.size(), 1u);
    // The message names the record type and carries the exception's own text.
    EXPECT_EQ(errors[0], "[EventMgr]::listener of EventPropUse threw: broken");
}

TEST_F(EventMgrTest, IgnoreExistReplacesTheListButKeepsOldIdentities)
{
    Recorder a(_calls, "a");
    Recorder b(_calls, "b");
    _bus.AddListener(&a, &Recorder::OnCoin);
    // The last argument replaces the current list for this type, so a is no longer called although
    // it was not removed.
    _bus.AddListener(&b, &Recorder::OnCoin, true);
    _bus.Raise(EventCoinChange(5));
    EXPECT_EQ(_calls, (std::vector<std::string>{"b:coin5"}));
    // a is still known, so it cannot come back until it is removed.
    _calls.clear();
    _bus.AddListener(&a, &Recorder::OnCoin);
    _bus.Raise(EventCoinChange(6));
    EXPECT_EQ(_calls, (std::vector<std::string>{"b:coin6"}));
    // Removing a clears its remembered identity even though it is in no list. It can then be added
    // again and goes behind b.
    _bus.RemoveListener(&a, &Recorder::OnCoin);
    _bus.AddListener(&a, &Recorder::OnCoin);
    _calls.clear();
    _bus.Raise(EventCoinChange(7));
    EXPECT_EQ(_calls, (std::vector<std::string>{"b:coin7", "a:coin7"}));
}

TEST_F(EventMgrTest, ClearForgetsEverything)
{
    Recorder a(_calls, "a");
    _bus.AddListener(&a, &Recorder::OnCoin);
    _bus.Clear();
    _bus.Raise(EventCoinChange(1));
    // Adding the same listener succeeds after Clear, which shows that the remembered identities
    // are dropped along with the lists.
    _bus.AddListener(&a, &Recorder::OnCoin);
    _bus.Raise(EventCoinChange(2));
    EXPECT_EQ(_calls, (std::vector<std::string>{"a:coin2"}));
}

TEST_F(EventMgrTest, RecordsCarryTheirOneField)
{
    EXPECT_EQ(EventCoinChange(250).CurrentNumber, 250);
    EXPECT_EQ(EventPropUse(90004).Prop, 90004);
    EXPECT_TRUE(EventTileMaskActive(true).IsMaskActive);
    // The number is cast to the enum and back, so the check does not depend on which language it
    // names.
    EXPECT_EQ(static_cast<int>(EventLanguageChange(static_cast<ILLanguage>(19)).CurrentLanguage), 19);
    EXPECT_EQ(&EventMgr::Instance(), &EventMgr::Instance());
}
} // namespace
