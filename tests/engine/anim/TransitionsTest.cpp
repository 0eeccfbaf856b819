/*
 * These tests drive an Animator through small controllers built on the spot and check which state
 * it is in after a given number of updates. A case adds parameters, states and transitions to an
 * AnimatorController, hands it to Animated to get an Animator, sets parameters and then calls
 * Step, since a transition is only taken during an update. States made with Marked leave a note of
 * their name and frame in notes, and Whats gives the names alone, so a state entered twice or
 * passed through too quickly shows up there even when the final state is right.
 */
#include <functional>

#include "AnimFixture.h"

using namespace eng;
using namespace anim_test;

namespace {

// Idle -a-> A -b-> B, and back to Idle from B when "back" is set.
std::shared_ptr<AnimatorController> Chain() {
    // Idle is added first and no default state is set, so the Animator starts there. Each trigger
    // appears on one transition only, which lets a test tell from the current state which triggers
    // were used.
    auto c = std::make_shared<AnimatorController>("chain");
    c->AddTrigger("a").AddTrigger("b").AddTrigger("back");
    c->AddState("Idle", Marked("Idle")).AddState("A", Marked("A")).AddState("B", Marked("B"));
    c->AddTransition(AnimatorTransition::Between("Idle", "A").WhenTrigger("a"));
    c->AddTransition(AnimatorTransition::Between("A", "B").WhenTrigger("b"));
    c->AddTransition(AnimatorTransition::Between("B", "Idle").WhenTrigger("back"));
    return c;
}

class TransitionsTest : public AnimTest {};

TEST_F(TransitionsTest, TwoTriggersTakeOneTransitionEachInTheirOrder) {
    Animator* ani = Animated(Chain());
    Step();
    ani->SetTrigger("b");  // nothing leaves Idle on "b": it waits, still set
    Step(3);
    EXPECT_EQ(ani->currentStateName(), "Idle");
    EXPECT_TRUE(ani->GetTrigger("b"));

    ani->SetTrigger("a");
    // An update takes one transition at most. Both triggers are set here, yet this step goes from
    // Idle to A and no further; "b" is used by the next one.
    Step();
    EXPECT_EQ(ani->currentStateName(), "A");
    EXPECT_FALSE(ani->GetTrigger("a"));  // consumed by Idle -> A
    EXPECT_TRUE(ani->GetTrigger("b"));   // not used yet
    Step();
    EXPECT_EQ(ani->currentStateName(), "B");
    EXPECT_FALSE(ani->GetTrigger("b"));
    Step(5);
    EXPECT_EQ(ani->currentStateName(), "B");  // each trigger took exactly one transition
    // The frames follow from the steps above: 1 + 3 updates in Idle, A on the 5th, B on the 6th.
    // The five updates after that add no note.
    EXPECT_EQ(notes, (std::vector<Note>{{"Idle", 1}, {"A", 5}, {"B", 6}}));
}

TEST_F(TransitionsTest, SettingATriggerTwiceBeforeUseStillTakesOneTransition) {
    Animator* ani = Animated(Chain());
    ani->SetTrigger("a");
    // A trigger is a flag and not a counter, so the second call changes nothing.
    ani->SetTrigger("a");
    Step();
    ani->SetTrigger("b");
    // The reset comes before any update could see "b", so A -> B is not taken in the three steps
    // that follow.
    ani->ResetTrigger("b");
    Step(3);
    EXPECT_EQ(ani->currentStateName(), "A");
    EXPECT_EQ(Whats(), (std::vector<std::string>{"Idle", "A"}));
}

// One row of the table below. The condition function puts conditions on an Idle -> Moved
// transition, set changes parameters before the first update, and moves tells whether Moved must
// be reached. The name is printed with a failure, as all rows share the same checks.
struct ConditionCase {
    const char* name;
    std::function<void(AnimatorTransition&)> condition;
    std::function<void(Animator&)> set;
    bool moves;
};

TEST_F(TransitionsTest, ConditionsOnBoolIntAndFloat) {
    // Rows with an empty set function rest on the defaults, which are false for "flag" and 0.75
    // for "level". The "equal" rows pin down that greater is strict: 2 is not greater than 2, and
    // 0.5 is not greater than 0.5.
    const ConditionCase cases[] = {
        {"bool true, set", [](auto& t) { t.WhenTrue("flag"); },
         [](Animator& a) { a.SetBool("flag", true); }, true},
        {"bool true, default", [](auto& t) { t.WhenTrue("flag"); }, [](Animator&) {}, false},
        {"bool false, default", [](auto& t) { t.WhenFalse("flag"); }, [](Animator&) {}, true},
        {"bool false, set", [](auto& t) { t.WhenFalse("flag"); },
         [](Animator& a) { a.SetBool("flag", true); }, false},
        {"int equals", [](auto& t) { t.WhenEquals("count", 3); },
         [](Animator& a) { a.SetInteger("count", 3); }, true},
        {"int equals, other", [](auto& t) { t.WhenEquals("count", 3); },
         [](Animator& a) { a.SetInteger("count", 4); }, false},
        {"int not equals", [](auto& t) { t.WhenNotEquals("count", 3); },
         [](Animator& a) { a.SetInteger("count", 4); }, true},
        {"int not equals, same", [](auto& t) { t.WhenNotEquals("count", 3); },
         [](Animator& a) { a.SetInteger("count", 3); }, false},
        {"int greater", [](auto& t) { t.WhenGreater("count", 2); },
         [](Animator& a) { a.SetInteger("count", 3); }, true},
        {"int greater, equal", [](auto& t) { t.WhenGreater("count", 2); },
         [](Animator& a) { a.SetInteger("count", 2); }, false},
        {"int less", [](auto& t) { t.WhenLess("count", 0); },
         [](Animator& a) { a.SetInteger("count", -1); }, true},
        {"float greater", [](auto& t) { t.WhenGreater("level", 0.5f); },
         [](Animator& a) { a.SetFloat("level", 0.51f); }, true},
        {"float greater, equal", [](auto& t) { t.WhenGreater("level", 0.5f); },
         [](Animator& a) { a.SetFloat("level", 0.5f); }, false},
        {"float less", [](auto& t) { t.WhenLess("level", 0.5f); },
         [](Animator& a) { a.SetFloat("level", 0.49f); }, true},
        {"float less, default above", [](auto& t) { t.WhenLess("level", 0.5f); }, [](Animator&) {},
         false},
        {"two conditions, one holds", [](auto& t) { t.WhenTrue("flag").WhenEquals("count", 1); },
         [](Animator& a) { a.SetBool("flag", true); }, false},
        {"two conditions, both hold", [](auto& t) { t.WhenTrue("flag").WhenEquals("count", 1); },
         [](Animator& a) {
             // Conditions on one transition must all hold. The row before sets only "flag" and
             // stays in Idle; here both are set before the same update.
             a.SetBool("flag", true);
             a.SetInteger("count", 1);
         },
         true},
    };
    for (const ConditionCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each row gets its own controller and Animator, so a value set in one row cannot decide
        // the next.
        auto c = std::make_shared<AnimatorController>("conditions");
        c->AddBool("flag").AddInt("count").AddFloat("level", 0.75f);
        c->AddState("Idle", Clip("Idle", 1)).AddState("Moved", Clip("Moved", 1));
        AnimatorTransition t = AnimatorTransition::Between("Idle", "Moved");
        tc.condition(t);
        c->AddTransition(t);
        Animator* ani = Animated(c);
        tc.set(*ani);
        // Moved has no transition out, so the spare update cannot undo a move that was made.
        Step(2);
        EXPECT_EQ(ani->currentStateName(), tc.moves ? "Moved" : "Idle");
    }
}

TEST_F(TransitionsTest, ExitTimeWaitsForTheNormalisedTimeThenChecksConditions) {
    auto c = std::make_shared<AnimatorController>("exit");
    c->AddBool("go");
    c->AddState("Attack", Marked("Attack", 0.5f)).AddState("Idle", Marked("Idle"));
    c->AddState("Hold", Marked("Hold", 0.5f)).AddState("Done", Marked("Done"));
    // Exit times are fractions of the clip. 1 means the full 0.5 s here, which is 30 updates at 60
    // a second.
    c->AddTransition(AnimatorTransition::Between("Attack", "Idle").ExitTime(1));
    // Half of a 0.5 s clip is 0.25 s, or 15 updates. Both the time and "go" are needed to leave.
    c->AddTransition(AnimatorTransition::Between("Hold", "Done").ExitTime(0.5f).WhenTrue("go"));
    Animator* ani = Animated(c);
    // 30 updates reach the end of the 0.5 s clip; the 31st update leaves it.
    Step(30);
    EXPECT_EQ(ani->currentStateName(), "Attack");
    EXPECT_NEAR(ani->normalizedTime(), 1.0f, 1e-4f);
    Step();
    EXPECT_EQ(ani->currentStateName(), "Idle");
    EXPECT_EQ(notes.back(), (Note{"Idle", 31}));

    // Past its exit time, a transition with a condition waits for the condition.
    ani->Play("Hold");
    // 40 updates are about 0.67 s, far beyond the exit point at 0.25 s, so "go" is the one thing
    // still lacking.
    Step(40);
    EXPECT_EQ(ani->currentStateName(), "Hold");
    ani->SetBool("go", true);
    Step();
    EXPECT_EQ(ani->currentStateName(), "Done");

    // Before its exit time, a condition alone is not enough.
    ani->Play("Hold");
    // "go" is a bool and stays true after Hold -> Done used it, unlike a trigger. Only the exit
    // time can hold the state back this time.
    Step(5);
    EXPECT_EQ(ani->currentStateName(), "Hold");
    Step(11);  // 15 updates in Hold reach 0.25 s of 0.5 s; the next one leaves
    EXPECT_EQ(ani->currentStateName(), "Done");
}

TEST_F(TransitionsTest, AnyStateTransitionsComeFirstAndMayRestartTheirState) {
    auto c = std::make_shared<AnimatorController>("any");
    c->AddTrigger("hit").AddTrigger("die").AddBool("stunned");
    c->AddState("Idle", Marked("Idle")).AddState("Hit", Marked("Hit"));
    c->AddState("Die", Marked("Die")).AddState("Stun", Marked("Stun"));
    c->AddTransition(AnimatorTransition::Between("Idle", "Hit").WhenTrigger("hit"));
    c->AddTransition(AnimatorTransition::FromAnyState("Die").WhenTrigger("die"));
    // Any-state transitions are tried in the order they were added, so with both triggers set Die
    // wins over Hit. The losing trigger is not consumed and takes its turn on the next update.
    c->AddTransition(AnimatorTransition::FromAnyState("Hit").WhenTrigger("hit"));
    // "stunned" is a bool that stays true, so without NoTransitionToSelf this transition would
    // apply again on every update and keep restarting Stun.
    c->AddTransition(
        AnimatorTransition::FromAnyState("Stun").WhenTrue("stunned").NoTransitionToSelf());
    Animator* ani = Animated(c);
    Step();
    ani->SetTrigger("hit");
    ani->SetTrigger("die");
    Step();
    EXPECT_EQ(ani->currentStateName(), "Die");  // any-state, first added, beats Idle -> Hit
    Step();
    EXPECT_EQ(ani->currentStateName(), "Hit");  // "hit" was still set
    // These updates carry Hit well away from its start, so that a restart can be told from a state
    // that simply played on.
    Step(10);
    ani->SetTrigger("hit");
    Step();
    EXPECT_EQ(ani->currentStateName(), "Hit");
    EXPECT_NEAR(ani->normalizedTime(), 1.0f / 60, 1e-4f);  // restarted

    ani->SetBool("stunned", true);
    Step(10);  // enters Stun once and stays, the bool being still true
    EXPECT_EQ(ani->currentStateName(), "Stun");
    // Hit is noted twice because restarting a state plays its mark again. Stun is noted once in
    // ten updates.
    EXPECT_EQ(Whats(), (std::vector<std::string>{"Idle", "Die", "Hit", "Hit", "Stun"}));
}

TEST_F(TransitionsTest, ReplacingTheControllerStartsItsDefaultStateWithItsDefaults) {
    // Both controllers have an "attack" trigger and a "Chargespeed", with defaults 1 and 0.5. A
    // value carried across the swap by name would therefore be noticed.
    auto weapon = std::make_shared<AnimatorController>("lance");
    weapon->AddTrigger("attack").AddFloat("Chargespeed", 1);
    weapon->AddState("Idle", Marked("lance idle")).AddState("Attack", Marked("lance attack"));
    weapon->AddTransition(AnimatorTransition::Between("Idle", "Attack").WhenTrigger("attack"));
    auto hammer = std::make_shared<AnimatorController>("hammer");
    hammer->AddTrigger("attack").AddBool("Charging").AddFloat("Chargespeed", 0.5f);
    hammer->AddState("Ready", Marked("hammer ready"));
    hammer->AddState("Swing", Marked("hammer swing"));
    // Overrides the rule that the first state added is the default, so Ready must not appear at
    // all.
    hammer->SetDefaultState("Swing");

    Animator* ani = Animated(weapon);
    Step();
    ani->SetFloat("Chargespeed", 3);
    ani->SetTrigger("attack");
    Step(2);
    ASSERT_EQ(ani->currentStateName(), "Attack");
    ani->SetTrigger("attack");  // left set: must not survive the swap

    // The swap is complete when the call returns: state, time and parameters are all read before
    // the next update.
    ani->SetController(hammer);
    EXPECT_EQ(ani->currentStateName(), "Swing");
    EXPECT_EQ(ani->normalizedTime(), 0.0f);
    EXPECT_FALSE(ani->GetTrigger("attack"));
    EXPECT_EQ(ani->GetFloat("Chargespeed"), 0.5f);
    Step();
    EXPECT_EQ(Whats(), (std::vector<std::string>{"lance idle", "lance attack", "hammer swing"}));

    ani->SetController(nullptr);  // no controller: parameters and updates do nothing
    ani->SetBool("Charging", true);
    Step();
    EXPECT_EQ(ani->currentStateName(), "");
    EXPECT_FALSE(ani->GetBool("Charging"));
}

TEST_F(TransitionsTest, ParametersOfTheWrongNameOrTypeAreIgnoredAndReportedOnce) {
    std::vector<std::string> warnings;
    Debug::SetSink([&](LogLevel level, std::string_view msg) {
        // The message is a view, so a string of its own is stored for the checks after the call.
        if (level == LogLevel::Warning) warnings.emplace_back(msg);
    });
    auto c = std::make_shared<AnimatorController>("boss");
    c->AddTrigger("Attacked").AddBool("Move");
    c->AddState("Idle", Clip("Idle", 1));
    Animator* ani = Animated(c);
    ani->SetBool("Attacked", true);  // a trigger in this controller
    ani->SetBool("Attacked", true);
    ani->SetTrigger("Roll");
    ani->SetBool("Move", true);
    // The sink refers to the local vector, so it is taken out before the function ends.
    Debug::SetSink(nullptr);
    EXPECT_FALSE(ani->GetTrigger("Attacked"));
    EXPECT_TRUE(ani->GetBool("Move"));
    // Two and not three: the repeated SetBool on "Attacked" is reported once, the unknown "Roll"
    // once, and "Move" has the right type.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(TransitionsTest, ControllerLeavesOutWhatNamesMissingStatesOrParameters) {
    std::vector<std::string> errors;
    Debug::SetSink([&](LogLevel level, std::string_view msg) {
        if (level == LogLevel::Error) errors.emplace_back(msg);
    });
    auto c = std::make_shared<AnimatorController>("broken");
    c->AddBool("flag").AddFloat("rate");
    c->AddState("Idle", Clip("Idle", 1)).AddState("Run", Clip("Run", 1), 1, "flag");
    // Three ways for a transition to be refused: a target state that does not exist, a trigger
    // condition on a bool, and a parameter that was not added.
    c->AddTransition(AnimatorTransition::Between("Idle", "Nowhere"));
    c->AddTransition(AnimatorTransition::Between("Idle", "Run").WhenTrigger("flag"));
    c->AddTransition(AnimatorTransition::Between("Idle", "Run").WhenTrue("missing"));
    // All errors come while the controller is being built, as the sink is gone before an Animator
    // exists.
    Debug::SetSink(nullptr);
    EXPECT_EQ(errors.size(), 4u);  // the bool speed parameter and three transitions
    // Run itself is kept and only loses its speed parameter; -1 stands for none.
    EXPECT_EQ(c->states()[1].speedParameter, -1);
    // The whole transition is left out and not just its bad condition, so Idle, at index 0, has no
    // way to leave.
    EXPECT_TRUE(c->transitionsFrom(0).empty());
    Animator* ani = Animated(c);
    Step(3);
    EXPECT_EQ(ani->currentStateName(), "Idle");
}

}  // namespace
