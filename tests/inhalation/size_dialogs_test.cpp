/*
 * Feeds typed lines to the size dialogs through a console in memory and checks what they return,
 * what the screen held and where the cursor stood. Input has to be queued before the call, because
 * a dialog runs to its end and takes the lines in order; a line left over afterwards shows that it
 * read no more than it should. AskDiameter and AskAmadAndSg keep to their rows, clear them and
 * want a confirmation, while the Prompt functions write on from the cursor and return without one.
 * The aerosol file chooser and the yes/no question are tested the same way.
 */
#include "inhalation/size_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fixture/fixture_root.h"
#include "platform/yes_no_prompt.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

using testing::TempDir;
using testing::WriteFile;

// The in-memory console with a copy of the screen taken whenever a line is about to be read, so
// that a test sees what the user saw at each prompt (messages that a later step erases, the
// cursor where the typing goes).
class RecordingConsole final : public Console {
 public:
  // Does the real work; the overrides pass their calls on to it. Tests also use it directly to
  // queue keys and to see the final screen.
  MemoryConsole screen;
  // One whole copy for each ReadLine or ReadAnswer, in order. Index 0 is the first prompt, and a
  // dialog with one value and one question leaves two entries.
  std::vector<MemoryConsole> at_read;
  std::vector<bool> cursor_at_list_box;

  // Queues the lines in the given order. An empty string stands for Enter alone.
  void Type(std::initializer_list<std::string_view> lines) {
    for (const auto line : lines) screen.TypeLine(line);
  }

  void MoveTo(int row, int column) override { screen.MoveTo(row, column); }
  int Row() const override { return screen.Row(); }
  int Column() const override { return screen.Column(); }
  void Print(std::string_view text) override { screen.Print(text); }
  void EndLine() override { screen.EndLine(); }
  void SetColors(int foreground, int background) override {
    screen.SetColors(foreground, background);
  }
  void ShowCursor(bool visible) override { screen.ShowCursor(visible); }
  void Clear() override { screen.Clear(); }
  std::string ReadLine() override {
    // Copied ahead of the read, so the typed text is not yet in the snapshot.
    at_read.push_back(screen);
    return screen.ReadLine();
  }
  std::optional<std::string> ReadAnswer() override {
    at_read.push_back(screen);
    return screen.ReadAnswer();
  }
  void WaitForKey() override { screen.WaitForKey(); }
  void DiscardInput() override { screen.DiscardInput(); }
  std::optional<int> ListBox(const ListBoxRequest& request) override {
    // Recorded before the box is handed on, since the dialog may show the cursor again afterwards.
    cursor_at_list_box.push_back(screen.CursorVisible());
    return screen.ListBox(request);
  }
  ConsoleEvent ReadEvent() override { return screen.ReadEvent(); }
  std::optional<int> QuitStatus() const override { return screen.QuitStatus(); }
  void SetTitle(std::string_view title) override { screen.SetTitle(title); }
  void MessageBox(std::string_view text, std::string_view title) override {
    screen.MessageBox(text, title);
  }
};

// The prompts name the unit and the limits outside which a size is refused.
constexpr std::string_view kAdPrompt = "Input desired AD in um (2E-5 to 300) = ";
// The trailing blank belongs to the prompt: typing starts at column 6 plus its size, here 6 + 41 =
// 47.
constexpr std::string_view kAmadPrompt = "Input desired AMAD in um (2E-5 to 300) = ";
constexpr std::string_view kSgPrompt = "Input desired S_g (above 1, at most 10) = ";

// Five blanks put the text at column 6, as columns count from 1.
std::string At6(std::string_view text) {
  return "     " + std::string(text);
}

// A prompt alone on its row, as RowText gives it: without the trailing blank.
std::string PromptAt6(std::string_view prompt) {
  std::string row = At6(prompt);
  // Cuts after the last character that is not a blank. For a row of blanks only, npos + 1 wraps to
  // 0 and the whole row goes.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

void ExpectReadAt(const MemoryConsole& snapshot, int row, int column) {
  EXPECT_EQ(snapshot.Row(), row);
  EXPECT_EQ(snapshot.Column(), column);
}

// A message from column 6 of `row`, in yellow; the prompt row below is back in bright white.
void ExpectWarning(const MemoryConsole& snapshot, int row, std::string_view text) {
  EXPECT_EQ(snapshot.RowText(row), At6(text));
  // Inside the 80 columns of the smallest terminal the program takes.
  EXPECT_LE(snapshot.RowText(row).size(), 80u);
  EXPECT_EQ(snapshot.CellAt(row, 6).foreground, kYellow);
  // The first and last characters are both checked, so the colour has to reach the end of the
  // message; the last one is at column 5 plus its length.
  EXPECT_EQ(snapshot.CellAt(row, 5 + static_cast<int>(text.size())).foreground, kYellow);
  EXPECT_EQ(snapshot.CellAt(row + 1, 6).foreground, kBrightWhite);
}

// Runs the dialog from three start rows to show that its layout moves with the cursor: two rows
// down is the message row r, then the prompt, the echo and the question.
TEST(AskDiameterTest, EnterAloneAcceptsTheValue) {
  for (const int start : {1, 5, 20}) {
    SCOPED_TRACE(::testing::Message() << "start row " << start);
    RecordingConsole console;
    console.MoveTo(start, 1);
    console.Type({"1.5", ""});
    const auto value = AskDiameter(console, DiameterKind::kAd);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 1.5);
    const int r = start + 2;
    // Two reads: the value and the answer. The question with its blank takes 31 characters from
    // column 6, so the answer is read at column 37.
    ASSERT_EQ(console.at_read.size(), 2u);
    ExpectReadAt(console.at_read[0], r + 1, 6 + static_cast<int>(kAdPrompt.size()));
    // The cursor sits on the default letter.
    ExpectReadAt(console.at_read[1], r + 3, 37);
    const MemoryConsole& s = console.screen;
    EXPECT_EQ(s.RowText(r), "");
    EXPECT_EQ(s.RowText(r + 1), At6(kAdPrompt) + "1.5");
    EXPECT_EQ(s.RowText(r + 2), At6("Requested AD = 1.500E+00"));
    EXPECT_EQ(s.RowText(r + 3), At6("Is this value correct? ([Y]/N) Y"));
    EXPECT_EQ(s.CellAt(r + 1, 6).foreground, kBrightWhite);
  }
}

TEST(AskDiameterTest, NoClearsTheEchoWarnsAndAsksAgain) {
  RecordingConsole console;
  console.MoveTo(5, 1);
  const int r = 7;
  // The reads are value, answer, value, answer, so at_read[2] is the moment the value is asked for
  // again.
  console.Type({"1.5", "n", "2.5", "y"});
  const auto value = AskDiameter(console, DiameterKind::kAd);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, 2.5);
  ASSERT_EQ(console.at_read.size(), 4u);
  // Asked again at the same place, with the correction above the prompt.
  const MemoryConsole& again = console.at_read[2];
  ExpectReadAt(again, r + 1, 6 + static_cast<int>(kAdPrompt.size()));
  ExpectWarning(again, r, "Please correct the input AD value!");
  // The echo and the question of the first round must be gone before new input.
  EXPECT_EQ(again.RowText(r + 2), "");
  EXPECT_EQ(again.RowText(r + 3), "");
  EXPECT_EQ(again.RowText(r + 4), "");
  // The next input removes the correction.
  EXPECT_EQ(console.screen.RowText(r), "");
  EXPECT_EQ(console.screen.RowText(r + 2), At6("Requested AD = 2.500E+00"));
  // The typed letter replaces the default one, so the row ends in y, not Y.
  EXPECT_EQ(console.screen.RowText(r + 3), At6("Is this value correct? ([Y]/N) y"));
}

TEST(AskDiameterTest, AmadTexts) {
  RecordingConsole console;
  console.MoveTo(3, 1);
  const int r = 5;
  console.Type({"1", "N", "5", ""});
  const auto value = AskDiameter(console, DiameterKind::kAmad);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, 5.0);
  ASSERT_EQ(console.at_read.size(), 4u);
  EXPECT_EQ(console.at_read[1].RowText(r + 1), At6(kAmadPrompt) + "1");
  EXPECT_EQ(console.at_read[1].RowText(r + 2), At6("Requested AMAD = 1.000E+00"));
  ExpectWarning(console.at_read[2], r, "Please correct the input AMAD value!");
  EXPECT_EQ(console.screen.RowText(r + 2), At6("Requested AMAD = 5.000E+00"));
}

// Entries that are no usable size, and what the dialog says of each before it asks again.
struct RefusedEntry {
  std::string_view typed;
  std::string_view ad;    // the message of the AD dialog
  std::string_view amad;  // of the AMAD dialog
};
// Three groups: nothing but blanks, text that is not wholly a number, and numbers outside the
// limits. 1.5um fails as a whole and is not cut to 1.5, while 0 and -1 are numbers and so get the
// range message, as do 1E-5, below 2E-5, and 1E6, above 300.
const RefusedEntry kRefusedEntries[] = {
    {"", "Type the AD, or press Esc to leave!", "Type the AMAD, or press Esc to leave!"},
    {"   ", "Type the AD, or press Esc to leave!", "Type the AMAD, or press Esc to leave!"},
    {"abc", "'abc' is not a number: type the AD, or press Esc to leave!",
     "'abc' is not a number: type the AMAD, or press Esc to leave!"},
    {"1.5um", "'1.5um' is not a number: type the AD, or press Esc to leave!",
     "'1.5um' is not a number: type the AMAD, or press Esc to leave!"},
    {"0", "The AD must be a number from 2E-5 to 300 um!",
     "The AMAD must be a number from 2E-5 to 300 um!"},
    {"  0.0 ", "The AD must be a number from 2E-5 to 300 um!",
     "The AMAD must be a number from 2E-5 to 300 um!"},
    {"-1", "The AD must be a number from 2E-5 to 300 um!",
     "The AMAD must be a number from 2E-5 to 300 um!"},
    {"1E-5", "The AD must be a number from 2E-5 to 300 um!",
     "The AMAD must be a number from 2E-5 to 300 um!"},
    {"1E6", "The AD must be a number from 2E-5 to 300 um!",
     "The AMAD must be a number from 2E-5 to 300 um!"},
};

// Tries each entry in both dialogs, followed by a good 3 and Enter. Three reads in all prove that
// no question follows a refused entry: with one there would be four.
TEST(AskDiameterTest, AnUnusableEntrySaysWhyAndAsksAgain) {
  for (const auto kind : {DiameterKind::kAd, DiameterKind::kAmad}) {
    const std::string_view prompt = kind == DiameterKind::kAd ? kAdPrompt : kAmadPrompt;
    for (const RefusedEntry& c : kRefusedEntries) {
      SCOPED_TRACE(::testing::Message() << "typed \"" << c.typed << '"');
      RecordingConsole console;
      console.MoveTo(10, 1);
      const int r = 12;
      console.Type({c.typed, "3", ""});
      const auto value = AskDiameter(console, kind);
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, 3.0);
      ASSERT_EQ(console.at_read.size(), 3u);
      // Asked again at the same place, the reason above the prompt, nothing echoed.
      const MemoryConsole& again = console.at_read[1];
      ExpectReadAt(again, r + 1, 6 + static_cast<int>(prompt.size()));
      ExpectWarning(again, r, kind == DiameterKind::kAd ? c.ad : c.amad);
      EXPECT_EQ(again.RowText(r + 2), "");
      EXPECT_EQ(console.screen.RowText(r), "");
    }
  }
}

// Both ends of the range are accepted, with an exponent in either case, a plus sign or blanks
// around the number. Each spelling must parse to the exact double of a limit, since the values are
// compared with ==.
TEST(AskDiameterTest, TheLimitsThemselvesAreSizes) {
  for (const std::string_view typed : {"2E-5", "2e-05", "300", "+300", " 0.00002 "}) {
    RecordingConsole console;
    console.Type({typed, ""});
    const auto value = AskDiameter(console, DiameterKind::kAmad);
    ASSERT_TRUE(value.has_value()) << typed;
    EXPECT_TRUE(*value == 2E-5 || *value == 300) << typed;
  }
}

// Queues Esc and then a 7 that the dialog may not take. With a refusal first there are two reads,
// otherwise one.
TEST(AskDiameterTest, EscLeavesAtOnceOrAfterARefusal) {
  for (const bool refused_first : {false, true}) {
    RecordingConsole console;
    console.MoveTo(5, 1);
    if (refused_first) console.Type({"abc"});
    console.screen.PressKey(MemoryConsole::kEscape);
    console.Type({"7"});
    EXPECT_FALSE(AskDiameter(console, DiameterKind::kAd).has_value());
    EXPECT_EQ(console.at_read.size(), refused_first ? 2u : 1u);
    EXPECT_EQ(console.screen.RowText(9), "");  // no echo, no question
    // What follows Esc is left for whoever reads next.
    EXPECT_EQ(console.screen.ReadLine(), "7");
  }
}

// What was typed at a prompt goes before the prompt asks again, however long it was: the
// screen never shows an old value mixed into the new one.
TEST(AskDiameterTest, TheTypedValueIsClearedBeforeEachNewInput) {
  const struct {
    DiameterKind kind;
    std::vector<std::string_view> typed;
    std::string_view prompt;
    std::string_view echo;
  } cases[] = {
      {DiameterKind::kAmad, {"25", "No", "3", ""}, kAmadPrompt, "Requested AMAD = 3.000E+00"},
      {DiameterKind::kAd, {"25", "n", "3", ""}, kAdPrompt, "Requested AD = 3.000E+00"},
      // refused without a question; a long value runs past the old 60 cleared columns
      {DiameterKind::kAmad,
       {"-123456789012345", "3", ""},
       kAmadPrompt,
       "Requested AMAD = 3.000E+00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "first typed " << c.typed[0]);
    RecordingConsole console;
    console.MoveTo(5, 1);
    const int r = 7;
    for (const auto line : c.typed) console.screen.TypeLine(line);
    const auto value = AskDiameter(console, c.kind);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 3.0);
    // The last two lines are the good value and Enter, so size - 2 is the read of the good value:
    // index 2 after a No, 1 after a direct refusal.
    const MemoryConsole& again = console.at_read[c.typed.size() - 2];
    EXPECT_EQ(again.RowText(r + 1), PromptAt6(c.prompt));
    // Leftovers would show here: 3 typed over an uncleared 25 would read 35.
    EXPECT_EQ(console.screen.RowText(r + 1), At6(c.prompt) + "3");
    EXPECT_EQ(console.screen.RowText(r + 2), At6(c.echo));
  }
  RecordingConsole both;
  both.MoveTo(5, 1);
  // Both values differ in the second round: 3 over 25 and 2.5 over 2. The fourth read is the AMAD
  // prompt after the No.
  both.Type({"25", "2", "n", "3", "2.5", ""});
  ASSERT_TRUE(AskAmadAndSg(both).has_value());
  ASSERT_EQ(both.at_read.size(), 6u);
  EXPECT_EQ(both.at_read[3].RowText(8), PromptAt6(kAmadPrompt));
  EXPECT_EQ(both.screen.RowText(8), At6(kAmadPrompt) + "3");
  EXPECT_EQ(both.screen.RowText(9), At6(kSgPrompt) + "2.5");
}

// A dialog that would run past the bottom row scrolls the screen up first, by as many rows as it
// needs: every line of it stays on the screen in order, right under what was there before, its
// rows hold nothing older, and it is asked again in the same place.
TEST(DialogNearTheBottomTest, TheScreenScrollsFirstAndNoLineIsLost) {
  const std::string old = std::string(69, ' ') + "old";
  for (const int start : {30, 38, 40, 44}) {
    for (const bool both : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << "cursor at row " << start << (both ? ", AMAD and S_g" : ", AD"));
      RecordingConsole console;
      // Numbers the rows above the cursor, so that the distance they scroll can be read from their
      // text.
      for (int row = 1; row < start; ++row) {
        console.MoveTo(row, 1);
        console.Print("line " + std::to_string(row));
      }
      // Text left on the rows below, where the dialog goes.
      for (int row = start + 2; row <= kConsoleRows; ++row) {
        console.MoveTo(row, 70);
        console.Print("old");
      }
      console.MoveTo(start, 1);
      std::vector<std::string> dialog;
      if (both) {
        // The No and a second round are there to show that the dialog keeps its place once it has
        // scrolled.
        console.Type({"1", "2.5", "n", "1", "2.5", ""});
        ASSERT_TRUE(AskAmadAndSg(console).has_value());
        // These are the rows the dialog owns from its message row down. The last ones are blank
        // but cleared as well, so no "old" may show in them.
        dialog = {"",
                  At6(kAmadPrompt) + "1",
                  At6(kSgPrompt) + "2.5",
                  At6("Requested AMAD is  1.000E+00 and S_g is  2.500E+00."),
                  At6("Are these values correct? ([Y]/N) Y"),
                  "",
                  ""};
      } else {
        console.Type({"1.5", "n", "1.5", ""});
        ASSERT_TRUE(AskDiameter(console, DiameterKind::kAd).has_value());
        dialog = {"", At6(kAdPrompt) + "1.5", At6("Requested AD = 1.500E+00"),
                  At6("Is this value correct? ([Y]/N) Y"), ""};
      }
      const int rows = static_cast<int>(dialog.size());
      // The dialog begins at start + 2 and takes `rows` lines; over is how many of them would fall
      // below the last row. From row 44 the five AD rows would be 46 to 50, so over is 50 -
      // kConsoleRows, or 0 if that is negative.
      const int over = std::max(0, start + 2 + rows - 1 - kConsoleRows);
      const int top = start - over + 2;
      const MemoryConsole& s = console.screen;
      // After scrolling, row 1 shows what was in row 1 + over. Rows that scrolled off the top are
      // not looked for.
      for (int row = 1; row < start - over; ++row) {
        EXPECT_EQ(s.RowText(row), "line " + std::to_string(row + over)) << row;
      }
      for (int i = 0; i < rows; ++i)
        EXPECT_EQ(s.RowText(top + i), dialog[static_cast<std::size_t>(i)]) << top + i;
      // Below the dialog the earlier text must be untouched. When the screen has scrolled, the
      // dialog ends on the last row and this loop has no pass.
      for (int row = top + rows; row <= kConsoleRows; ++row) EXPECT_EQ(s.RowText(row), old) << row;
      // Both inputs were read at the same place.
      ASSERT_GE(console.at_read.size(), 3u);
      EXPECT_EQ(console.at_read.front().Row(), top + 1);
      // With two values a round has three reads, so the second starts at index 3; with one it has
      // two and starts at index 2.
      EXPECT_EQ(console.at_read[both ? 3 : 2].Row(), top + 1);
    }
  }
}

// One confirmation serves both values. The rows from r are message, AMAD, S_g, echo and question.
TEST(AskAmadAndSgTest, EnterAloneAcceptsBothValues) {
  RecordingConsole console;
  console.MoveTo(4, 1);
  const int r = 6;
  console.Type({"1", "2.5", ""});
  const auto v = AskAmadAndSg(console);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->amad, 1.0);
  EXPECT_EQ(v->sg, 2.5);
  ASSERT_EQ(console.at_read.size(), 3u);
  ExpectReadAt(console.at_read[0], r + 1, 6 + static_cast<int>(kAmadPrompt.size()));
  ExpectReadAt(console.at_read[1], r + 2, 6 + static_cast<int>(kSgPrompt.size()));
  ExpectReadAt(console.at_read[2], r + 4, 40);
  const MemoryConsole& s = console.screen;
  EXPECT_EQ(s.RowText(r + 1), At6(kAmadPrompt) + "1");
  EXPECT_EQ(s.RowText(r + 2), At6(kSgPrompt) + "2.5");
  EXPECT_EQ(s.RowText(r + 3), At6("Requested AMAD is  1.000E+00 and S_g is  2.500E+00."));
  EXPECT_EQ(s.RowText(r + 4), At6("Are these values correct? ([Y]/N) Y"));
}

TEST(AskAmadAndSgTest, NoClearsTheRowsWarnsAndAsksAgain) {
  RecordingConsole console;
  console.MoveTo(4, 1);
  const int r = 6;
  console.Type({"1", "2.5", "no", "2", "3", ""});
  const auto v = AskAmadAndSg(console);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->amad, 2.0);
  EXPECT_EQ(v->sg, 3.0);
  ASSERT_EQ(console.at_read.size(), 6u);
  const MemoryConsole& again = console.at_read[3];
  ExpectReadAt(again, r + 1, 6 + static_cast<int>(kAmadPrompt.size()));
  ExpectWarning(again, r, "Please correct the inputed AMAD and S_g values!");
  // The S_g prompt, echo and question of the first round are gone; S_g is not shown again until
  // the AMAD has been entered.
  for (int row = r + 2; row <= r + 6; ++row) EXPECT_EQ(again.RowText(row), "") << row;
  EXPECT_EQ(console.screen.RowText(r), "");
  EXPECT_EQ(console.screen.RowText(r + 3),
            At6("Requested AMAD is  2.000E+00 and S_g is  3.000E+00."));
}

// The entry is refused at once, so the second read is the AMAD prompt again. Four reads in total:
// the bad entry, AMAD, S_g and the answer.
TEST(AskAmadAndSgTest, AnUnusableAmadIsRefusedBeforeSgIsAsked) {
  for (const RefusedEntry& c : kRefusedEntries) {
    SCOPED_TRACE(::testing::Message() << "typed \"" << c.typed << '"');
    RecordingConsole console;
    console.MoveTo(4, 1);
    const int r = 6;
    console.Type({c.typed, "1", "2.5", ""});
    const auto v = AskAmadAndSg(console);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->amad, 1.0);
    EXPECT_EQ(v->sg, 2.5);
    ASSERT_EQ(console.at_read.size(), 4u);
    const MemoryConsole& again = console.at_read[1];
    ExpectReadAt(again, r + 1, 6 + static_cast<int>(kAmadPrompt.size()));
    ExpectWarning(again, r, c.amad);
    EXPECT_EQ(again.RowText(r + 2), "");  // S_g was not asked
  }
}

// 1 is refused and 10 is not: the lower limit is excluded, the upper one included. Only the S_g
// row is asked again, at r + 2, while its message goes to the common row r above the AMAD.
TEST(AskAmadAndSgTest, AnUnusableSgIsAskedAgainAlone) {
  const struct {
    std::string_view typed;
    std::string_view message;
  } cases[] = {
      {"", "Type the S_g, or press Esc to leave!"},
      {"abc", "'abc' is not a number: type the S_g, or press Esc to leave!"},
      {"1", "S_g must be a number greater than 1 and at most 10!"},
      {"0.5", "S_g must be a number greater than 1 and at most 10!"},
      {"-2.5", "S_g must be a number greater than 1 and at most 10!"},
      {"10.5", "S_g must be a number greater than 1 and at most 10!"},
      {"100", "S_g must be a number greater than 1 and at most 10!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "S_g \"" << c.typed << '"');
    RecordingConsole console;
    console.MoveTo(4, 1);
    const int r = 6;
    console.Type({"1", c.typed, "2.5", ""});
    const auto v = AskAmadAndSg(console);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->amad, 1.0);
    EXPECT_EQ(v->sg, 2.5);
    ASSERT_EQ(console.at_read.size(), 4u);
    const MemoryConsole& again = console.at_read[2];
    ExpectReadAt(again, r + 2, 6 + static_cast<int>(kSgPrompt.size()));
    ExpectWarning(again, r, c.message);
    EXPECT_EQ(again.RowText(r + 1), At6(kAmadPrompt) + "1");  // the AMAD stands
  }
  // S_g 10 is within the limits: it goes on to the integration's own check, which finds so wide
  // an aerosol too wide for its 500 points at an AMAD of 1 um.
  RecordingConsole widest;
  // The cursor starts at row 1, so the message row is 3. The first pair is refused without a
  // confirmation, which makes five reads instead of six.
  widest.Type({"1", "10", "1", "2.5", ""});
  const auto v = AskAmadAndSg(widest);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->sg, 2.5);
  ASSERT_EQ(widest.at_read.size(), 5u);
  EXPECT_NE(widest.at_read[2].RowText(3).find("too wide to integrate!"), std::string::npos);
}

// Esc at the first question leaves after one read, at the second after two, and a valid AMAD
// already entered is then dropped too.
TEST(AskAmadAndSgTest, EscAtEitherQuestionLeaves) {
  for (const int at : {0, 1}) {
    RecordingConsole console;
    console.MoveTo(4, 1);
    if (at == 1) console.Type({"1"});
    console.screen.PressKey(MemoryConsole::kEscape);
    console.Type({"7"});
    EXPECT_FALSE(AskAmadAndSg(console).has_value()) << at;
    EXPECT_EQ(console.at_read.size(), static_cast<std::size_t>(at + 1));
    EXPECT_EQ(console.screen.RowText(9), "") << at;  // nothing echoed
    EXPECT_EQ(console.screen.ReadLine(), "7");
  }
}

// 1.001 lies within the S_g limits, so the pair is refused only once both values are known, and
// both are asked again from the AMAD on. That differs from an S_g outside the limits, which is
// asked again alone.
TEST(AskAmadAndSgTest, AnAerosolTheIntegrationCannotResolveIsRefused) {
  // S_g 1.001: the 500 points miss the peak of so narrow an aerosol.
  RecordingConsole console;
  console.MoveTo(4, 1);
  const int r = 6;
  console.Type({"1", "1.001", "1", "2.5", ""});
  const auto v = AskAmadAndSg(console);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->amad, 1.0);
  EXPECT_EQ(v->sg, 2.5);
  ASSERT_EQ(console.at_read.size(), 5u);
  const MemoryConsole& again = console.at_read[2];
  ExpectReadAt(again, r + 1, 6 + static_cast<int>(kAmadPrompt.size()));
  EXPECT_NE(again.RowText(r).find("use Mono dispersed, AD = AMAD!"), std::string::npos);
  EXPECT_LE(again.RowText(r).size(), 80u);
  EXPECT_EQ(again.CellAt(r, 6).foreground, kYellow);
  EXPECT_EQ(again.RowText(r + 2), "");  // the S_g prompt is gone
  EXPECT_EQ(again.RowText(r + 3), "");  // nothing was echoed
  EXPECT_EQ(console.screen.RowText(r), "");
}

// An empty line takes the default, but a line of blanks does not: it is asked again like x or ?.
// Otherwise the first letter after blanks decides, in upper or lower case, so "  no way" is a No.
TEST(AskYesNoTest, DefaultAndFirstNonBlankLetterDecide) {
  const struct {
    bool default_yes;
    std::vector<std::string_view> typed;
    bool answer;
  } cases[] = {
      {true, {""}, true},          {false, {""}, false},
      {true, {"  no way"}, false}, {true, {"n"}, false},
      {true, {"No"}, false},       {false, {"y"}, true},
      {false, {" YES"}, true},     {false, {"x", "y"}, true},
      {true, {"   ", "N"}, false}, {true, {"?", "maybe", "yes"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "default " << (c.default_yes ? "yes" : "no") << ", " << c.typed.size()
                 << " answers, the first \"" << c.typed[0] << '"');
    RecordingConsole console;
    for (const auto line : c.typed) console.screen.TypeLine(line);
    // Must still be in the queue afterwards, which proves that the question took exactly its own
    // lines.
    console.screen.TypeLine("sentinel");
    EXPECT_EQ(AskYesNo(console, "Continue?", 3, 10, c.default_yes), c.answer);
    // Every answer is read at the same place, on the default letter.
    ASSERT_EQ(console.at_read.size(), c.typed.size());
    // The question, its blank and the choice take 18 characters from column 10, so the answer is
    // read at column 28 with either default.
    for (const auto& snapshot : console.at_read) ExpectReadAt(snapshot, 3, 28);
    EXPECT_EQ(console.screen.ReadLine(), "sentinel");
  }
}

// A refused answer goes before the question is asked again: "maybe" leaves no "aybe" behind.
TEST(AskYesNoTest, ARefusedAnswerIsClearedBeforeAskingAgain) {
  // Row kConsoleRows - 1 tries the question close to the bottom, where it must neither scroll nor
  // move.
  for (const int row : {3, kConsoleRows - 1}) {
    RecordingConsole console;
    console.Type({"maybe so", "y"});
    EXPECT_TRUE(AskYesNo(console, "Continue?", row, 10, true));
    ASSERT_EQ(console.at_read.size(), 2u);
    EXPECT_EQ(console.at_read[1].RowText(row), "         Continue? ([Y]/N) Y") << row;
    ExpectReadAt(console.at_read[1], row, 28);
    EXPECT_EQ(console.screen.RowText(row), "         Continue? ([Y]/N) y") << row;
  }
}

TEST(AskYesNoTest, ShowsTheDefaultAndTypingOverwritesIt) {
  RecordingConsole yes;
  yes.screen.TypeLine("n");
  EXPECT_FALSE(AskYesNo(yes, "Continue?", 3, 10, true));
  EXPECT_EQ(yes.at_read[0].RowText(3), "         Continue? ([Y]/N) Y");
  EXPECT_EQ(yes.screen.RowText(3), "         Continue? ([Y]/N) n");

  RecordingConsole no;
  // q is refused; the empty line that follows takes the default No.
  no.screen.TypeLine("q");
  no.screen.TypeLine("");
  EXPECT_FALSE(AskYesNo(no, "Continue?", 7, 2, false));
  // The prompt is written again over the old one.
  EXPECT_EQ(no.at_read[1].RowText(7), " Continue? (Y/[N]) N");
  ExpectReadAt(no.at_read[1], 7, 20);
}

// Each prompt carries its own six blanks, so the text starts at column 7 when the cursor is at
// column 1.
constexpr std::string_view kPlainAd = "      Particle size AD in um (2E-5 to 300) - ";
constexpr std::string_view kPlainAmad = "      Input AMAD value in um (2E-5 to 300) = ";
constexpr std::string_view kPlainSg = "      Input S_g (above 1, at most 10) = ";

// A row of its own in yellow from column 7.
void ExpectPlainWarning(const MemoryConsole& console, int row, std::string_view text) {
  EXPECT_EQ(console.RowText(row), "      " + std::string(text));
  EXPECT_EQ(console.CellAt(row, 7).foreground, kYellow);
}

// One typed line is enough: the value is returned at once, and the empty second row shows that
// nothing was echoed or asked.
TEST(PromptDiameterTest, ValueAtTheCursorWithoutConfirmation) {
  MemoryConsole console;
  console.TypeLine("2.5");
  const auto value = PromptDiameter(console);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, 2.5);
  EXPECT_EQ(console.RowText(1), std::string(kPlainAd) + "2.5");
  EXPECT_EQ(console.RowText(2), "");
}

// The dialog goes on down the screen instead of returning to its first row: the refused entry was
// typed in row 1, the message is in row 2 and the new prompt in row 3, back in bright white.
TEST(PromptDiameterTest, AnUnusableEntrySaysWhyAndEscLeaves) {
  for (const RefusedEntry& c : kRefusedEntries) {
    SCOPED_TRACE(::testing::Message() << "typed \"" << c.typed << '"');
    MemoryConsole console;
    console.TypeLine(c.typed);
    console.TypeLine("4");
    const auto value = PromptDiameter(console);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 4.0);
    ExpectPlainWarning(console, 2, c.ad);
    EXPECT_EQ(console.RowText(3), std::string(kPlainAd) + "4");
    EXPECT_EQ(console.CellAt(3, 7).foreground, kBrightWhite);
  }
  MemoryConsole console;
  console.PressKey(MemoryConsole::kEscape);
  console.TypeLine("7");
  EXPECT_FALSE(PromptDiameter(console).has_value());
  EXPECT_EQ(console.ReadLine(), "7");
}

TEST(PromptAmadAndSgTest, BothValuesAtTheCursor) {
  MemoryConsole console;
  console.TypeLine("1");
  console.TypeLine("2.5");
  const auto v = PromptAmadAndSg(console);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->amad, 1.0);
  EXPECT_EQ(v->sg, 2.5);
  EXPECT_EQ(console.RowText(1), std::string(kPlainAmad) + "1");
  EXPECT_EQ(console.RowText(2), std::string(kPlainSg) + "2.5");
}

TEST(PromptAmadAndSgTest, BadValuesAreAskedAgainAndEscLeaves) {
  // An unusable AMAD: refused before S_g is asked.
  for (const RefusedEntry& c : kRefusedEntries) {
    SCOPED_TRACE(::testing::Message() << "AMAD \"" << c.typed << '"');
    MemoryConsole console;
    for (const auto line : {c.typed, std::string_view("2"), std::string_view("3")}) {
      console.TypeLine(line);
    }
    const auto v = PromptAmadAndSg(console);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->amad, 2.0);
    EXPECT_EQ(v->sg, 3.0);
    // Rows 1 to 4 are the bad AMAD, its message, the good AMAD and S_g.
    ExpectPlainWarning(console, 2, c.amad);
    EXPECT_EQ(console.RowText(3), std::string(kPlainAmad) + "2");
    EXPECT_EQ(console.RowText(4), std::string(kPlainSg) + "3");
  }
  // An unusable S_g: asked again alone.
  for (const std::string_view sg : {"1", "0", "abc", "11"}) {
    SCOPED_TRACE(::testing::Message() << "S_g " << sg);
    MemoryConsole console;
    for (const auto line : {std::string_view("2"), sg, std::string_view("3")}) {
      console.TypeLine(line);
    }
    const auto v = PromptAmadAndSg(console);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->amad, 2.0);
    EXPECT_EQ(v->sg, 3.0);
    // Here the message comes after the S_g in row 2, and the AMAD of 2 is kept.
    EXPECT_EQ(console.CellAt(3, 7).foreground, kYellow);
    EXPECT_EQ(console.RowText(4), std::string(kPlainSg) + "3");
  }
  // Too narrow for the 500-point integration: both are asked again.
  MemoryConsole narrow;
  // 1.001 is refused as a pair with the AMAD, so the message in row 3 is followed by the AMAD
  // prompt, not the S_g one.
  for (const char* line : {"1", "1.001", "2", "3"}) narrow.TypeLine(line);
  const auto v = PromptAmadAndSg(narrow);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->amad, 2.0);
  EXPECT_NE(narrow.RowText(3).find("use Mono dispersed"), std::string::npos);
  EXPECT_EQ(narrow.RowText(4), std::string(kPlainAmad) + "2");
  // Esc at either question.
  for (const bool after_amad : {false, true}) {
    MemoryConsole console;
    // Esc at S_g gives no value even though the AMAD was good.
    if (after_amad) console.TypeLine("1");
    console.PressKey(MemoryConsole::kEscape);
    console.TypeLine("7");
    EXPECT_FALSE(PromptAmadAndSg(console).has_value()) << after_amad;
    EXPECT_EQ(console.ReadLine(), "7");
  }
}

// The ending counts in any case, but it has to be the whole extension: b.inp.bak and x.inpx fall
// out, and so does inp, which has no dot. A folder is left out even when its name fits.
TEST(AerosolFileNamesTest, ListsInpFilesInAnyCaseSorted) {
  TempDir dir;
  const auto input = dir.Path() / "Input";
  for (const char* name : {"c.Inp", "A.INP", "b.inp", "notes.txt", "b.inp.bak", "x.inpx", "inp"}) {
    WriteFile(input / name, "START INPUT\r\n1 2 1\r\nEND INPUT\r\n");
  }
  std::filesystem::create_directories(input / "folder.inp");
  EXPECT_EQ(AerosolFileNames(DataRoot(dir.Path())),
            (std::vector<std::string>{"A.INP", "b.inp", "c.Inp"}));
}

// A missing folder counts as an empty one and is no error.
TEST(AerosolFileNamesTest, NoInputFolderGivesNoNames) {
  TempDir dir;
  EXPECT_TRUE(AerosolFileNames(DataRoot(dir.Path())).empty());
}

// With an empty folder the list box is not opened; the message and one key wait take its place.
TEST(ChooseAerosolFileTest, NoFileSaysSoAndWaitsForAKey) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Input");
  RecordingConsole console;
  const AerosolChoice choice = ChooseAerosolFile(console, DataRoot(dir.Path()));
  EXPECT_EQ(choice.outcome, AerosolChoiceOutcome::kNoFiles);
  EXPECT_EQ(console.screen.NonEmptyRows(),
            std::vector<std::string>{"No aerosol files (*.inp) exist."});
  EXPECT_EQ(console.screen.KeyWaits(), 1);
  EXPECT_TRUE(console.screen.ListBoxes().empty());
}

TEST(ChooseAerosolFileTest, ListBoxOfTheNamesAndTheChosenName) {
  TempDir dir;
  WriteFile(dir.Path() / "Input" / "b.inp", "");
  // Written after b.inp, yet listed first, because the names are sorted. The files are empty, so
  // the chooser does not judge their contents.
  WriteFile(dir.Path() / "Input" / "a.inp", "");
  RecordingConsole console;
  console.screen.AnswerListBox(2);  // b.inp
  const AerosolChoice choice = ChooseAerosolFile(console, DataRoot(dir.Path()));
  EXPECT_EQ(choice.outcome, AerosolChoiceOutcome::kChosen);
  EXPECT_EQ(choice.name, "b.inp");
  ASSERT_EQ(console.screen.ListBoxes().size(), 1u);
  const ListBoxRequest& box = console.screen.ListBoxes()[0];
  EXPECT_EQ(box.heading, "Select Aerosol Definition File");
  EXPECT_EQ(box.title, "Aerolot Input Files (*.INP)");
  EXPECT_EQ(box.rows, (std::vector<std::string>{"a.inp", "b.inp", ""}));
  EXPECT_EQ(box.highlight, 1);
  // The cursor is hidden while the box is up and shown again afterwards.
  EXPECT_EQ(console.cursor_at_list_box, std::vector<bool>{false});
  EXPECT_TRUE(console.screen.CursorVisible());
  EXPECT_EQ(console.screen.KeyWaits(), 0);
  EXPECT_TRUE(console.screen.NonEmptyRows().empty());
}

// The list has one name, so answer 2 is the empty closing row, which counts as Cancel. Both ways
// tell the user and wait for a key once.
TEST(ChooseAerosolFileTest, CancelSaysTheProgramWillAbortAndWaitsForAKey) {
  // Cancel, and the empty row that ends the list.
  for (const std::optional<int> answer : {std::optional<int>(), std::optional<int>(2)}) {
    TempDir dir;
    WriteFile(dir.Path() / "Input" / "a.inp", "");
    RecordingConsole console;
    console.screen.AnswerListBox(answer);
    const AerosolChoice choice = ChooseAerosolFile(console, DataRoot(dir.Path()));
    EXPECT_EQ(choice.outcome, AerosolChoiceOutcome::kCancelled);
    EXPECT_EQ(console.screen.NonEmptyRows(),
              (std::vector<std::string>{"No aerosol file selected; no report written",
                                        "Press any key to continue."}));
    EXPECT_EQ(console.screen.KeyWaits(), 1);
  }
}

}  // namespace
}  // namespace radikon
