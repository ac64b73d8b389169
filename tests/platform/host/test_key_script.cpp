// Key scripts: the syntax, the timing rule that keeps keys meant for later
// away from a computation, snapshots, and the end of the script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/pointer.h"
#include "platform/host/host.h"
#include "platform/host/key_script.h"
#include "platform/host/keyboard.h"
#include "platform/host/timer.h"
#include "platform/kit/graphics.h"
#include "platform/test_names.h"
#include "support/run_tavix.h"

namespace {

using host::KeyScript;
using host::ScriptStep;
using Kind = ScriptStep::Kind;

// Uses EXPECT rather than ASSERT, so a failed parse still returns whatever steps were filled; the
// message carries the script text and the parser's error.
std::vector<ScriptStep> parse_ok(const std::string& text) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(host::parse_key_script(text, steps, error)) << text << ": " << error;
    return steps;
}

// The code is the character code for plain keys, and for extended keys the scan code that follows
// a 0.
struct NamedKeyCase {
    const char* script;
    int code;
    bool extended;
};

class NamedKeys : public ::testing::TestWithParam<NamedKeyCase> {};

// Each name is tried as written and as a hit. The hit form is built by dropping the leading '<',
// so "<Enter>" becomes "<hit:Enter>". text[1] is 'h' only in the hit form, because every key name
// starts with a capital letter or 'l'.
TEST_P(NamedKeys, ParseToTheirCodes) {
    const NamedKeyCase& c = GetParam();
    for (const std::string& text : {std::string(c.script), "<hit:" + std::string(c.script + 1)}) {
        const auto steps = parse_ok(text);
        ASSERT_EQ(steps.size(), 1u) << text;
        EXPECT_EQ(steps[0].kind, text[1] == 'h' ? Kind::hit : Kind::key) << text;
        EXPECT_EQ(steps[0].code, c.code) << text;
        EXPECT_EQ(steps[0].extended, c.extended) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryName, NamedKeys,
    ::testing::Values(NamedKeyCase{"<Enter>", 13, false}, NamedKeyCase{"<Esc>", 27, false},
                      NamedKeyCase{"<Bksp>", 8, false}, NamedKeyCase{"<Tab>", 9, false},
                      NamedKeyCase{"<CtrlEnter>", 10, false}, NamedKeyCase{"<lt>", '<', false},
                      NamedKeyCase{"<F1>", 0x3B, true}, NamedKeyCase{"<F2>", 0x3C, true},
                      NamedKeyCase{"<F3>", 0x3D, true}, NamedKeyCase{"<F4>", 0x3E, true},
                      NamedKeyCase{"<F5>", 0x3F, true}, NamedKeyCase{"<F6>", 0x40, true},
                      NamedKeyCase{"<F7>", 0x41, true}, NamedKeyCase{"<F8>", 0x42, true},
                      NamedKeyCase{"<F9>", 0x43, true}, NamedKeyCase{"<F10>", 0x44, true},
                      NamedKeyCase{"<Up>", 0x48, true}, NamedKeyCase{"<Down>", 0x50, true},
                      NamedKeyCase{"<Left>", 0x4B, true}, NamedKeyCase{"<Right>", 0x4D, true},
                      NamedKeyCase{"<PgUp>", 0x49, true}, NamedKeyCase{"<PgDn>", 0x51, true},
                      NamedKeyCase{"<Home>", 0x47, true}, NamedKeyCase{"<End>", 0x4F, true},
                      NamedKeyCase{"<Ins>", 0x52, true}, NamedKeyCase{"<Del>", 0x53, true}),
    named_by([](const NamedKeyCase& c) {
        // Drops the angle brackets: "<PgUp>" names the case "PgUp".
        const std::string script = c.script;
        return script.substr(1, script.size() - 2);
    }));

// Nine steps: five plain keys, where '>' outside brackets and the newline are ordinary characters,
// then a snapshot named "menu", then three single-character hits. In "<hit:>>" the first '>' is
// the argument and the second closes the directive.
TEST(KeyScriptSyntax, CharactersDirectivesAndSingleCharacterHits) {
    const auto steps = parse_ok("3y;>\n<snap:menu><hit:a><hit:>><hit:<>");
    ASSERT_EQ(steps.size(), 9u);
    const int codes[] = {'3', 'y', ';', '>', '\n'};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(steps[i].kind, Kind::key);
        EXPECT_EQ(steps[i].code, codes[i]);
    }
    EXPECT_EQ(steps[5].kind, Kind::snap);
    EXPECT_EQ(steps[5].snap_name, "menu");
    EXPECT_EQ(steps[6].code, 'a');
    EXPECT_EQ(steps[7].code, '>');
    EXPECT_EQ(steps[8].code, '<');
    for (int i = 6; i < 9; ++i) EXPECT_EQ(steps[i].kind, Kind::hit);
}

// Refused: unknown names, names in the wrong case, F11, a missing '>', empty brackets, empty hit
// or snapshot arguments, and snapshot names with ".." or '/'. Each refusal must also fill the
// error text.
TEST(KeyScriptSyntax, MalformedScriptsAreRefused) {
    for (const char* text : {"<Foo>", "<enter>", "<F11>", "abc<Enter", "<", "<>", "<hit:Foo>",
                             "<hit:>", "<snap:>", "<snap:../x>", "<snap:a/b>", "<snap:..>"}) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(host::parse_key_script(text, steps, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

struct MouseCase {
    const char* script;
    pointer::Action action;
    int x, y, notches;
    bool shift;
};

// Coordinates take an optional sign and may lie far off the screen (999999 is accepted). Wheel
// notches need an explicit sign. Non-wheel cases carry 0 notches, and wheel cases carry (0, 0),
// because the position comes from elsewhere (see the wheel player test).
TEST(KeyScriptSyntax, MouseEventsInPixelsAndNotches) {
    using pointer::Action;
    const MouseCase cases[] = {
        {"<move:10,20>", Action::move, 10, 20, 0, false},
        {"<click:0,399>", Action::left, 0, 399, 0, false},
        {"<rclick:-5,-7>", Action::right, -5, -7, 0, false},
        {"<mclick:+1023,767>", Action::middle, 1023, 767, 0, false},
        {"<click:999999,-999999>", Action::left, 999999, -999999, 0, false},
        {"<wheel:+3>", Action::wheel, 0, 0, 3, false},
        {"<wheel:-1>", Action::wheel, 0, 0, -1, false},
        {"<swheel:+2>", Action::wheel, 0, 0, 2, true},
        {"<swheel:-12>", Action::wheel, 0, 0, -12, true},
    };
    for (const MouseCase& c : cases) {
        const std::string inside = std::string(c.script + 1);
        for (const std::string& text : {std::string(c.script), "<hit:" + inside}) {
            const auto steps = parse_ok(text);
            ASSERT_EQ(steps.size(), 1u) << text;
            EXPECT_EQ(steps[0].kind, text[1] == 'h' ? Kind::hit : Kind::key) << text;
            EXPECT_TRUE(steps[0].is_pointer) << text;
            EXPECT_EQ(steps[0].pointer.action, c.action) << text;
            EXPECT_EQ(steps[0].pointer.x, c.x) << text;
            EXPECT_EQ(steps[0].pointer.y, c.y) << text;
            EXPECT_EQ(steps[0].pointer.notches, c.notches) << text;
            EXPECT_EQ(steps[0].pointer.shift, c.shift) << text;
        }
    }
    // Refused: the wrong number of coordinates, empty or non-numeric parts, a space inside,
    // 1234567 as a coordinate, an unsigned, zero or missing wheel count, a capitalised directive,
    // and hits whose mouse arguments are incomplete.
    for (const char* text : {"<click:1,2,3>", "<click:1>", "<click:,2>", "<click:1,>", "<click:a,b>",
                             "<move:1 ,2>", "<click:1234567,0>", "<wheel:3>", "<wheel:+0>", "<wheel:+>",
                             "<swheel:-x>", "<Click:1,2>", "<hit:click:1>", "<hit:wheel:1>"}) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(host::parse_key_script(text, steps, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Shift is a separate flag on the same code: <ShiftBksp> and <Bksp> both give 8, and only
// <ShiftIns> (scan code 0x52) is extended. The control keys give plain codes 3 and 22 without
// shift.
TEST(KeyScriptSyntax, ShiftedAndControlKeys) {
    const auto steps = parse_ok("<ShiftBksp><ShiftIns><CtrlC><CtrlV><Bksp>");
    ASSERT_EQ(steps.size(), 5u);
    const int codes[] = {8, 0x52, 3, 22, 8};
    const bool shifted[] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(steps[i].code, codes[i]) << i;
        EXPECT_EQ(steps[i].shift, shifted[i]) << i;
        EXPECT_EQ(steps[i].extended, i == 1) << i;
    }
}

// A drag is the press, a movement and the release; <hit:drag:...> makes
// all three hits.
TEST(KeyScriptSyntax, DragsAndPastes) {
    using pointer::Action;
    // With drag:10,20,-30,40 the press is at (10, 20), and the move and release are both at the
    // second point (-30, 40).
    for (const std::string& text : {std::string("<drag:10,20,-30,40>"), std::string("<hit:drag:10,20,-30,40>")}) {
        const auto steps = parse_ok(text);
        ASSERT_EQ(steps.size(), 3u) << text;
        const Action actions[] = {Action::left, Action::move, Action::release};
        const int xs[] = {10, -30, -30}, ys[] = {20, 40, 40};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(steps[i].kind, text[1] == 'h' ? Kind::hit : Kind::key) << text;
            EXPECT_TRUE(steps[i].is_pointer);
            EXPECT_EQ(steps[i].pointer.action, actions[i]);
            EXPECT_EQ(steps[i].pointer.x, xs[i]);
            EXPECT_EQ(steps[i].pointer.y, ys[i]);
        }
    }
    // The script holds a backslash followed by n (escaped once for C++). The parser turns it into
    // a real newline inside the single paste step.
    const auto pasted = parse_ok("<paste:type M\\nloc -0.75 0 2.75>");
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0].kind, Kind::paste);
    EXPECT_EQ(pasted[0].paste_text, "type M\nloc -0.75 0 2.75");
    for (const char* text : {"<drag:1,2,3>", "<drag:1,2,3,4,5>", "<drag:a,2,3,4>", "<hit:drag:1,2>"}) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(host::parse_key_script(text, steps, error)) << text;
    }
}

// A player over a script, recording the snapshots it takes.
class Player : public ::testing::Test {
protected:
    // Replaces any earlier script; the returned reference stays valid until the next play. The
    // callback records each snapshot name in order instead of writing an image.
    KeyScript& play(const std::string& text) {
        script_ = std::make_unique<KeyScript>(parse_ok(text),
                                              [this](const std::string& name) { snaps_.push_back(name); });
        return *script_;
    }
    std::unique_ptr<KeyScript> script_;
    std::vector<std::string> snaps_;
};

// A plain key is visible to poll only after a timed_wait. Reading a key resets this, so repeated
// polls after a read keep failing until the next wait.
TEST_F(Player, APollSeesAPlainKeyOnlyAfterATimedWait) {
    KeyScript& script = play("ab");
    EXPECT_FALSE(script.poll());  // a computation running before any wait
    script.timed_wait();
    EXPECT_TRUE(script.poll());
    EXPECT_EQ(script.read().code, 'a');
    EXPECT_FALSE(script.poll());  // taking a key starts the rule again
    EXPECT_FALSE(script.poll());
    script.timed_wait();
    EXPECT_TRUE(script.poll());
    EXPECT_EQ(script.read().code, 'b');
}

// A blocking read ignores the timing rule. An extended key comes out as 0 and then its scan code,
// with poll reporting the scan code as waiting. Once used up, read returns -1.
TEST_F(Player, ABlockingReadTakesPlainKeysAtOnce) {
    KeyScript& script = play("x<F4>y");
    EXPECT_EQ(script.read().code, 'x');
    EXPECT_EQ(script.read().code, 0);
    EXPECT_TRUE(script.poll());  // the scan code of an extended key is waiting
    EXPECT_EQ(script.read().code, 0x3E);
    EXPECT_EQ(script.read().code, 'y');
    EXPECT_TRUE(script.used_up());
    EXPECT_EQ(script.read().code, -1);
}

// A hit is visible to the very next poll, with no wait needed. A plain key after it still needs
// one.
TEST_F(Player, AHitKeyIsSeenByTheNextPoll) {
    KeyScript& script = play("1<hit:Esc>2");
    EXPECT_EQ(script.read().code, '1');
    EXPECT_TRUE(script.poll());
    EXPECT_EQ(script.read().code, 27);
    EXPECT_FALSE(script.poll());  // the plain key after it waits for a wait
}

// pointer_next reports that the waiting input is a mouse event rather than a key. Mouse events
// follow the same rules as keys: plain ones wait for a timed_wait, hits do not.
TEST_F(Player, MouseEventsKeepTheTimingRuleOfKeys) {
    KeyScript& script = play("<move:1,2><hit:click:3,4>");
    EXPECT_FALSE(script.poll());  // a plain event waits for a wait, as a plain key does
    script.timed_wait();
    EXPECT_TRUE(script.poll());
    EXPECT_TRUE(script.pointer_next());
    const keyboard::Input move = script.read();
    EXPECT_TRUE(move.is_pointer);
    EXPECT_EQ(move.pointer.action, pointer::Action::move);
    EXPECT_TRUE(script.poll());  // a hit at once
    EXPECT_EQ(script.read().pointer.action, pointer::Action::left);
    EXPECT_TRUE(script.used_up());
}

// Wheel steps take the position of the most recent mouse event: the first wheel, before any, reads
// (0, 0); <swheel:-2> reads the move's (30, 40); the last wheel reads the click's (5, 6). Index 2
// is <Enter>, skipped by the -1 marker.
TEST_F(Player, TheWheelTurnsAtTheLastMouseEvent) {
    KeyScript& script = play("<wheel:+1><move:30,40><Enter><swheel:-2><click:5,6><wheel:+3>");
    const int xs[] = {0, 30, -1, 30, 5, 5}, ys[] = {0, 40, -1, 40, 6, 6};
    for (int i = 0; i < 6; ++i) {
        const keyboard::Input input = script.read();
        if (xs[i] < 0) continue;  // the key
        EXPECT_EQ(input.pointer.x, xs[i]) << i;
        EXPECT_EQ(input.pointer.y, ys[i]) << i;
    }
}

// Snapshots are taken only when the program waits for a key: on a blocking read, which takes "one"
// before returning 'a', or on a timed_wait after a poll found nothing, which takes "two" and
// returns true because the script is then used up.
TEST_F(Player, ASnapshotWaitsUntilTheProgramWaitsForAKey) {
    KeyScript& script = play("<snap:one>a<snap:two>");
    script.timed_wait();  // a delay that does not wait for a key (the title)
    EXPECT_TRUE(snaps_.empty());
    EXPECT_FALSE(script.poll());  // a poll never takes a snapshot
    EXPECT_TRUE(snaps_.empty());
    EXPECT_EQ(script.read().code, 'a');
    EXPECT_EQ(snaps_, std::vector<std::string>{"one"});
    EXPECT_FALSE(script.poll());    // a loop waiting for a key: poll in vain,
    EXPECT_TRUE(script.timed_wait());  // then wait: snapshot, and nothing left
    EXPECT_EQ(snaps_, (std::vector<std::string>{"one", "two"}));
}

// Right after a read, a timed_wait is only a delay and returns false even though nothing is left.
// Only after a poll has failed does the wait count as waiting for a key and return true.
TEST_F(Player, AWaitAfterAKeyIsNotAWaitForAKey) {
    KeyScript& script = play("a");
    EXPECT_EQ(script.read().code, 'a');
    EXPECT_FALSE(script.timed_wait());  // the script is used up, but no one asked
    EXPECT_FALSE(script.poll());
    EXPECT_TRUE(script.timed_wait());
}

// The whole keyboard, headless, in this process.
TEST(HeadlessKeyboard, PollsAndReadsFollowTheScript) {
    // The hit Enter is seen at once. 'a' becomes visible only after timer::wait_ms, which serves
    // as the timed wait. The blocking read of 'b' follows straight away.
    host::start_headless("<hit:Enter>ab");
    EXPECT_TRUE(keyboard::key_waiting());
    EXPECT_EQ(keyboard::read_raw(), 13);
    EXPECT_FALSE(keyboard::key_waiting());
    timer::wait_ms(200);
    EXPECT_TRUE(keyboard::key_waiting());
    EXPECT_EQ(keyboard::read_raw(), 'a');
    EXPECT_EQ(keyboard::read_raw(), 'b');
}

// Reads and polls press the keys of the click targets and drop every other
// pointer event; read_input hands the events over as they are.
TEST(HeadlessKeyboard, ClicksPressTheKeysOfTheInnermostTargets) {
    // Trace: (5,5) and (50,50) fall outside the target and, like the wheel, are dropped. (15,15)
    // presses 0 then 0x3E. The inner scope makes both (15,15) and (99,99) give any_click_key.
    // After 'b', the hit click presses the target's key, the hit move is dropped, and read_input
    // returns the click at (7,7) unchanged.
    host::start_headless("<click:5,5><wheel:+1><click:50,50><click:15,15>a<click:15,15><click:99,99>b"
                         "<hit:click:15,15><hit:move:1,1><click:7,7>");
    pointer::Scope outer;
    pointer::add_target({10, 10, 20, 20}, {0, 0x3E});
    EXPECT_EQ(keyboard::read_raw(), 0);  // the click at (15, 15) after two dropped events
    EXPECT_EQ(keyboard::read_raw(), 0x3E);
    EXPECT_EQ(keyboard::read_raw(), 'a');
    {
        pointer::Scope inner;  // hides the outer targets
        pointer::click_anywhere_is_a_key();
        EXPECT_EQ(keyboard::read_raw(), pointer::any_click_key);
        EXPECT_EQ(keyboard::read_raw(), pointer::any_click_key);
    }
    EXPECT_EQ(keyboard::read_raw(), 'b');
    EXPECT_TRUE(keyboard::key_waiting());  // the hit click presses F4
    EXPECT_EQ(keyboard::read_raw(), 0);
    EXPECT_EQ(keyboard::read_raw(), 0x3E);
    EXPECT_FALSE(keyboard::key_waiting());  // the hit move is dropped
    const keyboard::Input click = keyboard::read_input();
    EXPECT_TRUE(click.is_pointer);
    EXPECT_EQ(click.pointer.x, 7);
}

// With no targets both hits are taken and dropped, so nothing is waiting until the plain 'x',
// which the blocking read takes.
TEST(HeadlessKeyboard, WithoutTargetsTheMouseDoesNothing) {
    host::start_headless("<hit:click:1,1><hit:wheel:-2>x");
    EXPECT_FALSE(keyboard::key_waiting());  // both hits taken and dropped
    EXPECT_EQ(keyboard::read_raw(), 'x');
}

// The block runs in a child process that must exit with status 3 and the message on stderr. The
// files it leaves in dir show the named snapshot, the final picture and text, and a bell count of
// 0.
TEST(HeadlessKeyboardDeathTest, AUsedUpScriptEndsWithAFinalSnapshotAndStatus3) {
    ScratchDir dir;
    EXPECT_EXIT(
        {
            host::start_headless("<snap:first>", dir.path().c_str());
            gfx::set_video_mode(gfx::text_mode);
            keyboard::read_raw();
        },
        ::testing::ExitedWithCode(3), "key script exhausted");
    EXPECT_TRUE(dir.exists("first.png"));
    EXPECT_TRUE(dir.exists("final.png"));
    EXPECT_TRUE(dir.exists("final.txt"));
    EXPECT_EQ(dir.read("bells"), "0\n");
}

// An empty script with a loop that only polls and waits must still end with status 3, so such a
// loop cannot hang a headless run.
TEST(HeadlessKeyboardDeathTest, AWaitingLoopAlsoUsesTheScriptUp) {
    EXPECT_EXIT(
        {
            host::start_headless("");
            for (;;) {  // a blinking cursor
                if (keyboard::key_waiting()) break;
                timer::wait_ms(200);
            }
        },
        ::testing::ExitedWithCode(3), "key script exhausted");
}

// The valid "<Enter>" before it does not help: the whole script is refused at start with status 2,
// and the message names the bad token.
TEST(HeadlessKeyboardDeathTest, AMalformedScriptFailsAtStart) {
    EXPECT_EXIT(host::start_headless("<Enter><Bogus>"), ::testing::ExitedWithCode(2), "<Bogus>");
}

}  // namespace
