// The whole program under a seeded stream of what users and terminals send:
// keys weighted toward the ones users press, clicks, and raw terminal bytes
// (escape sequences whole and cut, mouse reports, broken UTF-8, bracketed
// paste) through the key decoder. A watchdog checks after every event: no
// NaN or infinity in the network, no file or printer channel open and no file
// left open while the program waits, a screen of valid cells, a bounded number
// of screens sent per event, and a deadline per event that ends the run.
//
// The default run is a few seeds of a few thousand events; PNA_MONKEY_SEEDS and
// PNA_MONKEY_EVENTS (per seed) run the long one as well.

#include <dirent.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <type_traits>

#include "app/app.hpp"
#include "shell/command_loop.hpp"
#include "support/capture_printer.hpp"
#include "support/network_checks.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "toolkit/key_decoder.hpp"
#include "toolkit/keys.hpp"

namespace pna {
namespace {

constexpr int kDefaultSeeds = 4;
constexpr long kDefaultEvents = 10000;
// A command that sends this many screens for one key is stuck in a loop.
constexpr long kMaxPresentsPerEvent = 200000;
// A deadline, not a speed check: far beyond any command under the sanitizers.
constexpr auto kEventDeadline = std::chrono::seconds(60);

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

// The file descriptors the process holds.
int OpenDescriptors() {
    int count = 0;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (readdir(fds) != nullptr)
            ++count;
        closedir(fds);
    }
    return count;
}

// Escape sequences a terminal sends for its keys and mouse.
constexpr std::string_view kSequences[] = {"\x1b[A",
                                           "\x1b[B",
                                           "\x1b[C",
                                           "\x1b[D",
                                           "\x1bOA",
                                           "\x1bOB",
                                           "\x1b[H",
                                           "\x1b[F",
                                           "\x1bOH",
                                           "\x1bOF",
                                           "\x1b[1;5F",
                                           "\x1b[2~",
                                           "\x1b[3~",
                                           "\x1b[5~",
                                           "\x1b[6~",
                                           "\x1b[21~",
                                           "\x1bOP",
                                           "\x1b[Z",
                                           "\x1b[200~",
                                           "\x1b[201~",
                                           "\x1b[?1;2c",
                                           "\x1b[<0;1;1M",
                                           "\x1b[M !!",
                                           "\x1bu",
                                           "\x1b"
                                           "c",
                                           "\x1b"
                                           "o",
                                           "\x1b"
                                           "i",
                                           "\x1b"
                                           "r",
                                           "\x1b"
                                           "d",
                                           "\xc3\xa9",
                                           "\xe2\x94\x80",
                                           "\xc2\xb7",
                                           "\xf0\x9f\x98\x80"};

// What a user does, weighted toward what users press most.
class EventSource {
  public:
    explicit EventSource(unsigned seed) : random_(seed) {}

    // Queues the events of one user action.
    void Next(std::deque<InputEvent>& queue) {
        if (Below(1000) < 3) return Key(queue, KeyCtrlX);  // the program starts again
        if (Below(100) == 0) return Task(queue);
        const int kind = Below(100);
        if (kind < 30) {
            Key(queue, Pick(kNavigation));
        } else if (kind < 45) {
            MenuChoice(queue);
        } else if (kind < 52) {
            Key(queue, Pick(std::string_view("0123456789.-+eE xyzNAMEnet/")));
        } else if (kind < 60) {
            Key(queue, Pick(std::string_view("ofsrciabdehpnwgOFSRCIABDEHPNWG")));  // access letters
        } else if (kind < 65) {
            Key(queue, Pick(kEditing));
        } else if (kind < 75) {
            Click(queue);
        } else {
            Bytes(queue, RawBytes());
        }
    }

  private:
    static constexpr int kNavigation[] = {
        KeyEnter, KeyEnter, KeyEnter, KeyEsc,  KeyEsc, KeyTab,  KeyShiftTab, KeyUp,
        KeyDown,  KeyLeft,  KeyRight, KeyHome, KeyEnd, KeyPgUp, KeyPgDn,     KeySpace};
    static constexpr int kEditing[] = {KeyBackspace, KeyDelete, KeyInsert, KeyCtrlEnd};

    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <typename List>
    auto Pick(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
        return list[static_cast<std::size_t>(Below(static_cast<int>(std::size(list))))];
    }

    static void Key(std::deque<InputEvent>& queue, int key) {
        queue.push_back(InputEvent::Press(key));
    }

    // A whole task a user knows by heart: retrieve a design, solve it, report it;
    // the keys after it break in wherever the task happens to be.
    void Task(std::deque<InputEvent>& queue) {
        const int retrieve[] = {AltKey('u'), 'r', KeyEnter, KeyEnter, KeyEnter};
        const int solve[] = {AltKey('c'), Below(2) ? 'a' : 'h', KeyEnter, KeyEnter};
        const int report[] = {AltKey('o'), Pick(std::string_view("fnbag")), KeyEnter, KeyEnter};
        for (const int key : retrieve)
            Key(queue, key);
        for (int i = 0; i < Below(3); ++i)
            Key(queue, KeyDown);
        for (const int key : solve)
            Key(queue, key);
        for (const int key : report)
            Key(queue, key);
    }

    // A menu opened by F10 or its Alt letter, and mostly an item picked by its
    // access letter at once, as a user who knows the menus does.
    void MenuChoice(std::deque<InputEvent>& queue) {
        struct Menu {
            char letter;
            std::string_view items;
        };
        static constexpr Menu kMenus[] = {{'u', "ofsrc"},  {'i', "siabcdef"}, {'c', "iahcspnfw"},
                                          {'o', "fnbagh"}, {'r', "hf"},       {'d', "oa"}};
        const Menu& menu = Pick(kMenus);
        Key(queue, Below(8) == 0 ? KeyF10 : AltKey(menu.letter));
        if (Below(10) < 7) Key(queue, Pick(menu.items));
    }

    // Mostly on the menu bar and where the dialogs stand; anywhere at times.
    void Click(std::deque<InputEvent>& queue) {
        const int row = Below(3) == 0 ? 1 : 1 + Below(25);
        const int col = 1 + Below(80);
        queue.push_back(InputEvent::MouseDown(row, col));
        if (Below(10) != 0) queue.push_back(InputEvent::MouseUp(row, col));
    }

    std::string MouseReport() {
        const int row = Below(30);  // beyond the screen at times
        const int col = Below(90);
        if (Below(2) == 0) {
            return "\x1b[<" + std::to_string(Below(4) == 0 ? Below(70) : 0) + ";" +
                   std::to_string(col) + ";" + std::to_string(row) + (Below(2) ? "M" : "m");
        }
        return std::string("\x1b[M") + static_cast<char>(32 + Below(4)) +
               static_cast<char>(32 + col) + static_cast<char>(32 + row);
    }

    std::string RawBytes() {
        const std::string_view sequence = Pick(kSequences);
        switch (Below(6)) {
            case 0:
                return std::string(sequence);
            case 1:  // cut off
                return std::string(sequence.substr(
                    0, static_cast<std::size_t>(Below(static_cast<int>(sequence.size())))));
            case 2:
                return MouseReport();
            case 3: {  // a stray or cut UTF-8 byte before a key
                const char broken[] = {'\x80', '\xbf', '\xc3', '\xe2', '\xf0', '\xff', '\xc0'};
                return std::string(1, Pick(broken)) + (Below(2) ? "\x1bu" : "a");
            }
            case 4: {  // pasted text
                std::string text = "\x1b[200~";
                for (int i = Below(20); i > 0; --i)
                    text += Pick(std::string_view("0123456789 .-abc\r\t"));
                return text + "\x1b[201~";
            }
            default: {
                std::string junk;
                for (int i = 1 + Below(8); i > 0; --i)
                    junk += static_cast<char>(Below(256));
                return junk;
            }
        }
    }

    void Bytes(std::deque<InputEvent>& queue, const std::string& bytes) {
        for (const char byte : bytes)
            decoder_.Byte(static_cast<unsigned char>(byte));
        // Sent as one burst: the wait for the rest of a cut sequence ends after it.
        decoder_.Timeout();
        while (const std::optional<InputEvent> event = decoder_.Next())
            queue.push_back(*event);
    }

    std::mt19937 random_;
    KeyDecoder decoder_;
};

// Events from the source, with the watchdog's checks at every wait.
class MonkeyTerminal : public Terminal {
  public:
    MonkeyTerminal(unsigned seed, long events) : source_(seed), left_(events) {}

    // Watches the program started now; the descriptors of the first start are
    // the baseline for every later one.
    void Watch(App& app) {
        if (app_ == nullptr) baseDescriptors_ = OpenDescriptors();
        app_ = &app;
    }

    void Present(const CellScreen& screen) override {
        if (++presents_ > kMaxPresentsPerEvent) Fail("too many screens sent for one event");
        for (int row = 1; row <= CellScreen::Rows; ++row) {
            for (int col = 1; col <= CellScreen::Cols; ++col) {
                const Cell& cell = screen.At(row, col);
                if (cell.fore > 15 || cell.back > 7) Fail("a cell of no colour");
            }
        }
        const CursorState& cursor = screen.cursor;
        const bool inside = cursor.row >= 1 && cursor.row <= CellScreen::Rows && cursor.col >= 1 &&
                            cursor.col <= CellScreen::Cols;
        if (cursor.visible && !inside) Fail("the cursor off the screen");
    }

    InputEvent WaitEvent() override {
        CheckBetweenEvents();
        if (queue_.empty() && left_ <= 0) throw ScriptExhausted();
        while (queue_.empty())
            source_.Next(queue_);  // bytes that decode to nothing give no event
        --left_;
        ++delivered;
        presents_ = 0;
        heartbeat.fetch_add(1);
        const InputEvent event = queue_.front();
        queue_.pop_front();
        return event;
    }

    // A key is waiting now and then, as when a user types during a command.
    std::optional<InputEvent> PollEvent() override {
        if (++polls_ % 2 == 0 && left_ > 0) return WaitEvent();
        return std::nullopt;
    }
    void Beep() override {}

    long delivered = 0;
    std::atomic<long> heartbeat{0};

  private:
    [[noreturn]] void Fail(const char* what) {
        std::fprintf(stderr, "monkey: %s after %ld events\n", what, delivered);
        std::abort();
    }

    void CheckBetweenEvents() {
        if (!app_) return;
        if (!AllFinite(app_->net)) Fail("NaN or infinity in the network");
        const int destination = app_->report.destination();
        if (destination != DestinationNone && destination != DestinationScreen)
            Fail("a file or printer channel open while waiting for a key");
        if (OpenDescriptors() > baseDescriptors_) Fail("a file left open while waiting for a key");
    }

    EventSource source_;
    std::deque<InputEvent> queue_;
    long left_;
    long polls_ = 0;
    long presents_ = 0;
    App* app_ = nullptr;
    int baseDescriptors_ = 0;
};

// Ends the process when one event takes longer than the deadline.
class Deadline {
  public:
    explicit Deadline(const std::atomic<long>& heartbeat) : heartbeat_(heartbeat) {
        thread_ = std::thread([this] { Watch(); });
    }
    ~Deadline() {
        done_ = true;
        thread_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

  private:
    void Watch() {
        long seen = heartbeat_.load();
        auto since = std::chrono::steady_clock::now();
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const long now = heartbeat_.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kEventDeadline) {
                std::fprintf(stderr, "monkey: no event taken for %lld s after %ld events\n",
                             static_cast<long long>(kEventDeadline.count()), now);
                std::abort();
            }
        }
    }

    const std::atomic<long>& heartbeat_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// One seed's run: the events, the program started again after each Exit, until
// the events run out; anything else that escapes the program fails the test.
long RunMonkey(unsigned seed, long events) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    if (dataDir == nullptr) {
        ADD_FAILURE() << "PNA_DATA_DIR is not set";
        return 0;
    }
    // Commands write files: a directory of the run's own, with designs to retrieve.
    TempDir dir;
    for (const auto& example :
         std::filesystem::directory_iterator(std::string(dataDir) + "/examples"))
        std::filesystem::copy_file(example.path(), dir / example.path().filename());
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());

    MonkeyTerminal terminal(seed, events);
    Deadline deadline(terminal.heartbeat);
    bool ranDry = false;
    while (!ranDry) {
        TestApp app(terminal);
        app.startDirectory = dataDir;
        app.installDirectory = dataDir;
        terminal.Watch(app);
        try {
            StartUp(app);
            CommandLoop(app);
        } catch (const ScriptExhausted&) {
            ranDry = true;
        }
    }
    std::filesystem::current_path(home);
    EXPECT_GE(terminal.delivered, events) << "seed " << seed;
    return terminal.delivered;
}

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, NoCrashNoHangNoBadStateAfterAnyEvent) {
    RunMonkey(static_cast<unsigned>(GetParam()), kDefaultEvents);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1, 1 + kDefaultSeeds));

// The long run, on demand: PNA_MONKEY_SEEDS seeds from PNA_MONKEY_FIRST_SEED
// (1000) of PNA_MONKEY_EVENTS events each; several runs with their own first
// seeds share the work out over the cores.
TEST(MonkeyOnDemand, ManySeedsManyEvents) {
    const long seeds = EnvNumber("PNA_MONKEY_SEEDS", 0);
    if (seeds == 0) GTEST_SKIP() << "set PNA_MONKEY_SEEDS (and PNA_MONKEY_EVENTS) to run it";
    const long events = EnvNumber("PNA_MONKEY_EVENTS", kDefaultEvents);
    const long first = EnvNumber("PNA_MONKEY_FIRST_SEED", 1000);
    long total = 0;
    for (long seed = first; seed < first + seeds; ++seed)
        total += RunMonkey(static_cast<unsigned>(seed), events);
    std::printf("monkey: %ld events over %ld seeds\n", total, seeds);
}

}  // namespace
}  // namespace pna
