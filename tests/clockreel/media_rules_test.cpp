// The alarm's media decisions: videos by extension, the sibling-extension rule over an injected
// file check, the graph event table, and the temporary registry value put back exactly.
#include "clockreel/media_rules.h"
#include "clockreel/temporary_value.h"

#include <gtest/gtest.h>

#include <set>

using namespace clockreel;

namespace {

TEST(MediaRules, VideosAreKnownByTheirExtensionInAnyCase) {
    // The dot in the folder name x.y shows that the extension comes from the file name, not from
    // the first dot in the path.
    for (const char* video : {"a.avi", "A.AVI", "b.mpg", "c.MPEG", "d.mpe", "e.mov", "f.Wmv", "C:\\x.y\\clip.avi"})
        EXPECT_TRUE(isVideoFile(video)) << video;
    // The near misses matter here. A bare avi has no dot and so no extension, the .avi in
    // clips.avi belongs to a folder, and x.avi.mp3 goes by its last extension. A plain search for
    // .avi anywhere in the path would wrongly accept two of these.
    for (const char* audio : {"a.mp3", "b.wav", "c.wma", "d.mid", "avi", "C:\\clips.avi\\song", "x.avi.mp3", ""})
        EXPECT_FALSE(isVideoFile(audio)) << audio;
}

TEST(MediaRules, AMissingFileIsLookedForUnderTheSiblingExtensionsInOrder) {
    struct Case {
        const char* path;
        // Stands in for the disk. The set compares names exactly, so an upper-case entry is found
        // only when findMediaFile builds the candidate in that same spelling.
        std::set<std::string> files;
        const char* expected;  // nullptr: none
    };
    // With wake.WMA and wake.MPEG both present the MPEG wins, so the order of the extension list
    // decides which file plays. For M.v2\wake the extension is added after wake; cutting at the
    // last dot of the whole path would give C:\M.WAV, which is there as a decoy.
    const Case cases[] = {
        {"C:\\M\\wake.avi", {"C:\\M\\wake.avi"}, "C:\\M\\wake.avi"},
        {"C:\\M\\wake.avi", {"C:\\M\\wake.MPG"}, "C:\\M\\wake.MPG"},                     // the moved AVI
        {"C:\\M\\wake.avi", {"C:\\M\\wake.WAV", "C:\\M\\wake.MP3"}, "C:\\M\\wake.MP3"},  // MP3 before WAV
        {"C:\\M\\wake.avi", {"C:\\M\\wake.WMA", "C:\\M\\wake.MPEG"}, "C:\\M\\wake.MPEG"},
        {"C:\\M\\wake", {"C:\\M\\wake.MID"}, "C:\\M\\wake.MID"},                        // no extension
        {"C:\\M.v2\\wake", {"C:\\M.WAV", "C:\\M.v2\\wake.WAV"}, "C:\\M.v2\\wake.WAV"},  // a dot in a folder
        {"C:\\M\\wake.avi", {"C:\\M\\other.avi"}, nullptr},
        {"", {""}, nullptr},
    };
    for (const auto& c : cases) {
        const auto found = findMediaFile(c.path, [&](const std::string& p) { return c.files.count(p) > 0; });
        // A nullptr must not reach the std::string constructor, so the cases that expect no file
        // take the other branch.
        if (c.expected) {
            EXPECT_EQ(found, std::optional<std::string>(c.expected)) << c.path;
        } else {
            EXPECT_FALSE(found) << c.path;
        }
    }
}

// The event and state initialisers are positional bools, so swapping two fields in the header
// would still compile and quietly change what these cases mean.
TEST(MediaRules, GraphEventsLeadToTheirActions) {
    struct Case {
        const char* name;
        GraphEventSummary events;
        PlayerState state;
        GraphReaction expected;
    };
    // The last member is fixed at true because a redraw is expected in each case; the loop checks
    // r.redraw directly.
    const auto reaction = [](bool leave, bool stop, bool reenter, bool stopTest, bool restart) {
        return GraphReaction{leave, stop, reenter, stopTest, restart, true};
    };
    // Reactions add up instead of excluding each other. An error alone gives leave and stop, the
    // end of an audio alarm alone gives restart, and the two together give all three. The settings
    // test flag turns that same end into stopSettingsTest with no restart.
    const Case cases[] = {
        {"an audio alarm ends: it plays again",
         {true, false, false, false},
         {false, false, false},
         reaction(false, false, false, false, true)},
        {"the settings test ends: it stops",
         {true, false, false, false},
         {false, false, true},
         reaction(false, false, false, true, false)},
        {"a user abort leaves full screen",
         {false, true, false, false},
         {true, true, false},
         reaction(true, false, false, false, false)},
        {"an error stops the player",
         {false, false, true, false},
         {false, false, false},
         reaction(true, true, false, false, false)},
        {"full screen lost while wanted comes back",
         {false, false, false, true},
         {true, true, false},
         reaction(false, false, true, false, false)},
        {"other events on a video leave full screen",
         {false, false, false, false},
         {true, false, false},
         reaction(true, false, false, false, false)},
        {"other events on audio only redraw",
         {false, false, false, false},
         {false, false, false},
         reaction(false, false, false, false, false)},
        {"an error and the end together",
         {true, false, true, false},
         {false, false, false},
         reaction(true, true, false, false, true)},
    };
    for (const auto& c : cases) {
        const GraphReaction r = reactToGraphEvents(c.events, c.state);
        EXPECT_EQ(r.leaveFullScreen, c.expected.leaveFullScreen) << c.name;
        EXPECT_EQ(r.stop, c.expected.stop) << c.name;
        EXPECT_EQ(r.reenterFullScreen, c.expected.reenterFullScreen) << c.name;
        EXPECT_EQ(r.stopSettingsTest, c.expected.stopSettingsTest) << c.name;
        EXPECT_EQ(r.restartAlarm, c.expected.restartAlarm) << c.name;
        EXPECT_TRUE(r.redraw) << c.name;
    }
}

// A store of one value that records what was done to it.
struct FakeStore : ValueStore {
    // An empty optional means that no value exists, which differs from a present value holding an
    // empty string.
    std::optional<StoredValue> value;
    bool refuseWrites = false;
    std::optional<StoredValue> read() override { return value; }
    bool write(const StoredValue& v) override {
        // A refused write leaves the stored value as it was and reports false, so the caller can
        // tell that nothing was replaced.
        if (refuseWrites) return false;
        value = v;
        return true;
    }
    void erase() override { value.reset(); }
};

TEST(TemporaryValue, IsInPlaceDuringTheWorkAndTheOldValueComesBackExactly) {
    const StoredValue pattern{1, {'3', '2', '7', '6', '8', 0}};
    struct Case {
        const char* name;
        std::optional<StoredValue> before;
        bool workSucceeds;
    };
    // Absent and present-but-empty are separate cases: the first must end with the value erased,
    // the second with its single zero byte written back. The type 3 case shows that the type is
    // restored along with the bytes. Both outcomes of the work appear, since restoring must not
    // depend on success.
    const Case cases[] = {
        {"no value before, render fails", std::nullopt, false},
        {"no value before, render works", std::nullopt, true},
        {"a value of another type before", StoredValue{3, {1, 2, 3}}, false},
        {"an empty string before", StoredValue{1, {0}}, true},
    };
    for (const auto& c : cases) {
        FakeStore store;
        store.value = c.before;
        bool seenDuringWork = false;
        const bool result = withTemporaryValue(store, pattern, [&] {
            // The check has to run inside the work, because the pattern is already gone again when
            // withTemporaryValue returns.
            seenDuringWork = store.value && store.value->data == pattern.data;
            return c.workSucceeds;
        });
        EXPECT_TRUE(seenDuringWork) << c.name;
        EXPECT_EQ(result, c.workSucceeds) << c.name;
        // This stops the test before store.value is dereferenced below, and it also catches a
        // leftover value where there was none before.
        ASSERT_EQ(store.value.has_value(), c.before.has_value()) << c.name;
        if (c.before) {
            EXPECT_EQ(store.value->type, c.before->type) << c.name;
            EXPECT_EQ(store.value->data, c.before->data) << c.name;
        }
    }
}

// When the write is refused the work still runs, and there is nothing to undo: erasing or
// rewriting afterwards would damage a value that was not replaced.
TEST(TemporaryValue, AStoreThatRefusesTheValueIsLeftAlone) {
    FakeStore store;
    store.value = StoredValue{1, {'x', 0}};
    store.refuseWrites = true;
    bool ran = false;
    // The assignment yields true, so one expression both marks the run and reports success.
    withTemporaryValue(store, StoredValue{1, {'y', 0}}, [&] { return ran = true; });
    EXPECT_TRUE(ran);
    ASSERT_TRUE(store.value);
    EXPECT_EQ(store.value->data, (std::vector<std::uint8_t>{'x', 0}));
}

}  // namespace
