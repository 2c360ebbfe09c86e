// Arbitrary texts in every settings key, then the start-up repair, the start-up itself and one
// whole hand. Afterwards every key a reader reads must hold a text the reader accepts.
//
// The input is first read as a whole settings file, line by line: what it gives must come back
// the same from the file written from it, and it fills the store. Then the input is split at NUL
// bytes and the pieces go to the keys in turn (a missing piece leaves the key unwritten).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "core/settings.h"
#include "support/fakes.h"
#include "support/invariants.h"
#include "support/person_moves.h"
#include "support/seeded_random.h"
#include "core/settings_text.h"

namespace {

using namespace corvanda;

struct Key {
    std::string_view section;
    std::string_view key;
};

const Key kKeys[] = {
    {section::Forms, "F1T"},       {section::Forms, "F1L"},         {section::Forms, "F4T"},
    {section::Forms, "F4L"},       {section::Forms, "F7T"},         {section::Forms, "F7L"},
    {section::Options, key::Language}, {section::Options, key::Helping}, {section::Options, key::Ahogo},
    {section::Options, key::Scoring},  {section::Options, key::Difficulty}, {section::Options, key::TileStyle},
    {section::Options, key::Reserve},  {section::Stats, "W1"},        {section::Stats, "L1"},
    {section::Stats, "W2"},        {section::Stats, "L2"},          {section::Stats, "W3"},
    {section::Stats, "L3"},        {section::GameTo, "0"},          {section::GameTo, "1"},
    {section::GameTo, "2"},        {section::Forms, key::Scale},
};

#define Require(holds) Check((holds), #holds)

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// A store that records whether anything was written to it.
class WatchedStore final : public SettingsStore {
public:
    explicit WatchedStore(const MemorySettingsStore& from) : inner_(from) {}
    std::optional<std::string> Read(std::string_view s, std::string_view k) const override { return inner_.Read(s, k); }
    void Write(std::string_view s, std::string_view k, std::string_view t) override {
        written = true;
        inner_.Write(s, k, t);
    }
    bool written = false;

private:
    MemorySettingsStore inner_;
};

void CheckReadersAccept(const MemorySettingsStore& store) {
    WatchedStore again(store);
    ValidateSettings(again);
    Require(!again.written);  // the repair leaves nothing for a second pass to mend
    const int language = static_cast<int>(StoredLanguage(store));
    Require(language == 0 || language == 1);
    Require(Index(StoredTileStyle(store)) < kTileStyles.size());
    const int draws = DrawLimit(store);
    Require(draws >= 0 && draws <= 13);
    const int scale = ScalePercent(store);
    Require(scale >= kMinScalePercent && scale <= kMaxScalePercent);
    for (const Scoring type : kScorings) {
        const int choice = GameToChoice(store, type);
        Require(choice >= 0 && choice <= 2);
    }
    for (const Key& k : kKeys)
        if (k.section == section::Forms) Require(IsNumeric(ReadSetting(store, k.section, k.key, "0")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySettingsStore store;
    std::string_view rest(reinterpret_cast<const char*>(data), size);

    const SettingsText file = ParseSettingsText(rest);
    const std::string written = SerializeSettingsText(file);
    const SettingsText again = ParseSettingsText(written);
    Require(!again.damaged);
    Require(again.entries.size() == file.entries.size());
    for (const SettingsEntry& e : file.entries) {
        const std::string* back = again.Find(e.section, e.key);
        // A value with commas outside quotes is a list; its items come back joined by ','.
        Require(back != nullptr && *back == e.value);
        store.Write(e.section, e.key, e.value);
    }
    Require(SerializeSettingsText(again) == written);
    for (const Key& k : kKeys) {
        if (rest.empty()) break;
        const std::size_t end = rest.find('\0');
        store.Write(k.section, k.key, rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    testing::FakeShell shell;
    testing::SeededRandom random(static_cast<unsigned>(size));
    Game game(store, shell, random);
    game.Initialize();
    CheckReadersAccept(store);
    game.FirstHand();

    // One whole hand: lay what fits, else draw or pass, until the next hand is dealt.
    const long firstHand = game.HandsDealt();
    for (int event = 0; event < 500 && game.HandsDealt() == firstHand; ++event) {
        if (!game.AcceptsInput()) {
            game.Timer1Tick();
        } else {
            testing::PlayFirstFitOrDraw(game);
        }
        Require(testing::BrokenInvariants(game).empty());
    }
    Require(game.HandsDealt() > firstHand);
    return 0;
}
