#include "app/main_loop.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

#include "app/data_set_menu.h"
#include "app/element_picker.h"
#include "app/main_screen_keys.h"
#include "app/main_screen_layout.h"
#include "app/nuclide_list.h"
#include "app/report_file_name.h"
#include "data/ascii.h"
#include "data/elements.h"
#include "data/nuclide_index.h"
#include "platform/periodic_grid.h"
#include "reports/illustrative_data.h"
#include "reports/text.h"

namespace radikon {

namespace {

constexpr std::string_view kClickPrompt = "Click on an element to list its radioisotopes.";

// The lines under the picture: the prompt, the illustrative-data note and the key hint.
void ShowClickPrompt(Console& console, const DataRoot& root, const MainScreenLayout& layout) {
  console.MoveTo(layout.prompt_row, 2);
  console.PrintLine(kClickPrompt);
  if (const std::string_view note = DataInUseNote(root); !note.empty()) {
    console.MoveTo(layout.illustrative_row, 2);
    console.PrintLine(note);
  }
  // Written without ending the line: on the console's last row that would scroll the screen.
  console.SetColors(kLightGrey, kBlue);
  console.MoveTo(layout.hint_row, 1);
  console.Print(KeyHint(layout));
  console.SetColors(kYellow, kBlue);
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A document of a menu button, shown as it is.
void OpenDocument(AppContext& app, std::string_view name) {
  app.sys.OpenWithViewer(DataRoot::ShownPath("DATA", name));
}

// The status line under the picture. The element's text follows 73 blanks, a button's label
// stands from column 73 (the full layout's places; the compact layout keeps them inside 80
// columns).
void ClearStatus(Console& console, const MainScreenLayout& layout) {
  console.MoveTo(layout.status_row, 1);
  console.PrintLine(Spaces(static_cast<std::size_t>(layout.status_width)));
}

void ShowElementStatus(Console& console, const MainScreenLayout& layout, int z) {
  console.MoveTo(layout.status_row, 1);
  if (layout.compact) {
    console.Print(Spaces(static_cast<std::size_t>(layout.status_width)));
    console.MoveTo(layout.status_row, 2);
  } else {
    console.Print(Spaces(73));
  }
  console.PrintLine(ElementStatusText(z));
}

void ShowButtonStatus(Console& console, const MainScreenLayout& layout, int button) {
  ClearStatus(console, layout);
  console.MoveTo(layout.status_row, layout.menu_label_column);
  console.PrintLine(MenuLabel(button));
}

void ShowSearchStatus(Console& console, const MainScreenLayout& layout, const std::string& typed,
                      const NuclideIndex& index) {
  ClearStatus(console, layout);
  console.MoveTo(layout.status_row, 2);
  std::string text = SearchStatusText(typed, MatchTyped(typed, index));
  text.resize(std::min(text.size(), static_cast<std::size_t>(layout.status_width - 1)));
  console.PrintLine(text);
}

bool IsPrintable(int key) {
  return key > 32 && key < 127;
}

MainScreenLayout CurrentLayout(const Console& console) {
  const ViewSize view = console.View();
  return LayoutForView(view.rows, view.columns);
}

enum class Next { kGoOn, kExit };

// The data sets of one radionuclide, chosen in the list, and the report file shown afterwards.
Next RunNuclide(AppContext& app, std::unique_ptr<NuclideIndex>& index, const std::string& name) {
  Console& console = app.console;
  std::string report_path;
  if (!name.empty()) {
    app.gfx.Window(PictureState::kHidden);
    console.Clear();
    report_path = NextReportFileName(app.root, name);
    const RoundEnd end = SelectDataSets(console, app.root, *index, name, report_path);
    // A program that is ending shows no report: the viewer would hold it up.
    if (console.QuitStatus()) return Next::kExit;
    if (end == RoundEnd::kOutputFailed) {
      // The user has been told what could not be written; there is nothing to show.
      app.gfx.Window(PictureState::kShown);
      console.DiscardInput();
      return Next::kGoOn;
    }
    console.ShowCursor(true);
    console.MoveTo(CurrentLayout(console).status_row, 1);
    console.SetColors(kYellow, kBlue);
    console.Print(" Press a key (or left click mouse) to continue...");
    app.gfx.Window(PictureState::kShown);
  }
  ShowReportFile(app, report_path);
  console.DiscardInput();
  return Next::kGoOn;
}

Next ElementClicked(AppContext& app, std::unique_ptr<NuclideIndex>& index, int z) {
  Console& console = app.console;
  const auto rows = BuildNuclideList(*index, ElementSymbol(z));
  app.gfx.Window(PictureState::kDimmed);
  const std::string name = ChooseNuclide(console, rows);
  if (console.QuitStatus()) return Next::kExit;
  console.DiscardInput();
  return RunNuclide(app, index, name);
}

void RunChecker(AppContext& app, std::unique_ptr<NuclideIndex>& index) {
  Console& console = app.console;
  app.gfx.Window(PictureState::kHidden);
  console.ShowCursor(true);
  console.Clear();
  index.reset();  // the checker may read or replace the index
  app.sys.RunChecker();
  console.SetTitle(kProgramTitle);
  console.Clear();
  std::string problem;  // a damaged index shows when it is next used, as at start-up
  index = OpenNuclideIndex(app.root, &problem);
  app.gfx.Window(PictureState::kShown);
  console.ShowCursor(false);
}

}  // namespace

void ShowMessage(Console& console, std::string_view text, std::string_view title) {
  console.MessageBox(text, title.empty() ? "Save Selected RADIKON Data" : title);
}

bool CheckOutputFolderWritable(const DataRoot& root, std::string* err) {
  std::error_code ec;
  std::filesystem::path dir = root.Path() / "OutPut";
  if (const auto found = FindEntryIgnoringCase(root.Path(), "OutPut")) {
    dir = *found;
  } else {
    std::filesystem::create_directory(dir, ec);
    if (ec) {
      *err = "cannot make the report folder " + dir.string() + ": " + ec.message();
      return false;
    }
  }
  // Permissions alone do not tell (a read-only file system, another owner): try it.
  std::string probe = (dir / ".radikon-write-test-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    *err =
        "cannot write reports in " + dir.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool IsOwnReportFile(std::string_view file_name, const std::set<std::string>& stems) {
  // <stem>_<n>.TXT, n one or more digits; the extension in any letter case, as before.
  if (file_name.size() < 4) return false;
  if (!EndsWithIgnoringAsciiCase(file_name, ".TXT")) return false;
  const std::string_view base = file_name.substr(0, file_name.size() - 4);
  const std::size_t bar = base.rfind('_');
  if (bar == std::string_view::npos || bar + 1 == base.size()) return false;
  for (const char c : base.substr(bar + 1)) {
    if (!IsAsciiDigit(c)) return false;
  }
  return stems.count(std::string(base.substr(0, bar))) > 0;
}

void PrepareOutputFolder(const DataRoot& root, const NuclideIndex& index) {
  std::error_code ec;
  const auto dir = FindEntryIgnoringCase(root.Path(), "OutPut");
  if (!dir) {
    std::filesystem::create_directories(root.Path() / "OutPut", ec);
    return;
  }
  std::set<std::string> stems;
  for (const NuclideRecord& record : index.AllRecords()) {
    stems.insert(ReportNameStem(record.NuclideName));
  }
  for (const auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (IsOwnReportFile(entry.path().filename().string(), stems)) {
      std::filesystem::remove(entry.path(), ec);
    }
  }
}

std::string SavedReportText(std::string_view report_path) {
  std::string text = " The report is in ";
  text += report_path;
  // Its own line: the message box wraps at blanks, and the name should not be split.
  text += ".\n To retain this information save the file in a folder of your choice.";
  return text;
}

void ShowReportFile(AppContext& app, const std::string& report_path) {
  if (report_path.empty() || !Exists(ReportFilePath(app.root, report_path))) return;
  // The file where it is: the report folder may have another letter case.
  const std::string shown = ReportFileShownPath(app.root, report_path);
  app.sys.OpenWithViewer(shown);
  ShowMessage(app.console, SavedReportText(shown), "");
}

int RunRadikon(AppContext& app) {
  Console& console = app.console;
  console.SetTitle(kProgramTitle);
  console.SetColors(kBrightWhite, kBlue);
  console.Clear();
  std::string problem;
  auto index = OpenNuclideIndex(app.root, &problem);
  if (!index) {
    console.PrintLine("RADIKON cannot start: " + problem + ".");
    console.PrintLine("Press a key to end.");
    console.WaitForKey();
    return kNoUsableIndex;
  }
  MainScreenLayout layout = CurrentLayout(console);
  app.gfx.Window(PictureState::kShown);
  PrepareOutputFolder(app.root, *index);
  console.SetColors(kYellow, kBlue);

  // The keyboard's highlight, and what the user has typed to find an element or a radionuclide
  // (shown on the status line while `searching`).
  GridFocus focus;
  bool searching = false;
  std::string typed;

  // The pointer position the status line shows; kNotShown when it must be written again.
  constexpr int kNotShown = -2147483647;
  while (true) {
    int shown_x = kNotShown;
    int shown_y = kNotShown;
    // The highlight's text goes on the status line once the pointer has not moved since.
    bool show_focus = focus.row != 0;
    searching = false;
    typed.clear();
    // The terminal may have been resized while a list, a report run or a document had it.
    if (const MainScreenLayout now = CurrentLayout(console); now.compact != layout.compact) {
      console.SetColors(kBrightWhite, kBlue);
      console.Clear();
      app.gfx.Window(PictureState::kShown);
      console.SetColors(kYellow, kBlue);
      layout = now;
    }
    console.ShowCursor(false);
    ShowClickPrompt(console, app.root, layout);
    while (true) {
      if (!index) {
        // The checker left no usable index behind.
        console.PrintLine("DATA/RADIKON.NDX is missing or lists no nuclides; RADIKON ends.");
        console.WaitForKey();
        return kNoUsableIndex;
      }
      int x = app.gfx.MouseOverX();
      int y = app.gfx.MouseOverY();
      int grid_row = GridRow(y);
      // The status line is written again only when the pointer has moved: the same text over
      // and over would only keep the terminal (and the machine) busy.
      const bool moved = x != shown_x || y != shown_y;
      shown_x = x;
      shown_y = y;
      if (moved) {
        console.MoveTo(layout.status_row, 1);
        console.Print(Spaces(layout.compact ? static_cast<std::size_t>(layout.status_width) : 73));
      }
      // Input is not dropped on every pass: a click arrives while the loop pauses, and would be
      // lost. What piles up while a list box, a report run, a document or the checker keeps the
      // program busy is dropped when they end.
      bool over = x != kPointerOutside;
      int z = 0;
      if (moved && searching) {
        ShowSearchStatus(console, layout, typed, *index);
      } else if (moved && show_focus) {
        // Drawn over the pointer's text, which has not changed since the highlight moved.
        if (focus.row == kMenuRow) {
          ShowButtonStatus(console, layout, focus.column);
        } else {
          ShowElementStatus(console, layout, ElementAtGrid(focus.row, focus.column));
        }
        show_focus = false;
      } else if (!over) {
        if (moved) ClearStatus(console, layout);
      } else {
        z = PickElement(app.gfx, x, y);
        if (z != 0) {
          if (moved) {
            if (layout.compact) {
              ShowElementStatus(console, layout, z);
            } else {
              console.PrintLine(ElementStatusText(z));
            }
          }
        } else if (moved) {
          if (layout.compact) {
            ClearStatus(console, layout);
          } else {
            // To the row's end only: the row below holds the illustrative-data note.
            console.PrintLine(Spaces(kConsoleColumns - 74));
          }
          if (grid_row == kMenuRow) {
            console.MoveTo(layout.status_row, layout.menu_label_column);
            console.PrintLine(MenuLabel(MenuColumn(x)));
          }
        }
      }
      if (!over || z == 0) app.sys.PauseMilliseconds(10);
      const ConsoleEvent event = console.ReadEvent();
      if (event.kind == ConsoleEvent::Kind::kQuit) return event.exit_status;
      if (event.kind == ConsoleEvent::Kind::kResize) {
        // The layout may change with the size: everything again.
        layout = CurrentLayout(console);
        console.SetColors(kBrightWhite, kBlue);
        console.Clear();
        app.gfx.Window(PictureState::kShown);
        ShowClickPrompt(console, app.root, layout);
        shown_x = kNotShown;
        show_focus = focus.row != 0;
        continue;
      }
      // What the user chose: a button (1..5) or an element (z), by mouse or by keys.
      int button = 0;
      int chosen_z = 0;
      std::string chosen_nuclide;
      if (event.kind == ConsoleEvent::Kind::kMouse) {
        // The click counts where it happened: the pointer may have moved since the start of
        // this pass, with the click in the same batch of input.
        x = app.gfx.MouseOverX();
        y = app.gfx.MouseOverY();
        grid_row = GridRow(y);
        over = x != kPointerOutside;
        z = over ? PickElement(app.gfx, x, y) : 0;
        if (over && grid_row == kMenuRow) {
          button = MenuColumn(x);
        } else if (over) {
          chosen_z = z;
        }
      } else if (event.kind == ConsoleEvent::Kind::kKey) {
        const int key = event.key;
        const bool enter = key == '\r' || key == '\n' || key == kKeyEnter;
        if (searching) {
          const TypedMatch match = MatchTyped(typed, *index);
          if (enter) {
            chosen_nuclide = match.nuclide;
            if (chosen_nuclide.empty()) chosen_z = match.z;
            if (match.z == 0) chosen_z = -1;  // nothing to open: the status line says so
          } else if (key == 27) {
            searching = false;
          } else if (key == 8 || key == 127 || key == kKeyBackspace) {
            if (!typed.empty()) typed.pop_back();
            searching = !typed.empty();
          } else if (IsPrintable(key) && key != '/' && typed.size() < 16) {
            typed += static_cast<char>(key);
          } else if (key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight) {
            searching = false;
            focus = MoveFocus(focus, key);
          }
          if (searching && chosen_z == 0 && chosen_nuclide.empty()) {
            const TypedMatch now = MatchTyped(typed, *index);
            if (now.z != 0) focus = FocusOfElement(now.z);
          }
          if (chosen_z == -1) chosen_z = 0;
          app.gfx.Highlight(focus.row, focus.column);
          shown_x = kNotShown;
          show_focus = !searching && focus.row != 0;
        } else if (key == 'q' || key == 'Q' || key == kKeyF10) {
          return 0;
        } else if (key == kKeyF1) {
          button = 5;
        } else if (key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight) {
          focus = MoveFocus(focus, key);
          app.gfx.Highlight(focus.row, focus.column);
          shown_x = kNotShown;
          show_focus = true;
        } else if (enter && focus.row == kMenuRow) {
          button = focus.column;
        } else if (enter && focus.row != 0) {
          chosen_z = ElementAtGrid(focus.row, focus.column);
        } else if (key == '/' ||
                   (IsPrintable(key) && IsAsciiLetterOrDigit(static_cast<char>(key)))) {
          searching = true;
          typed.clear();
          if (key != '/') typed += static_cast<char>(key);
          const TypedMatch now = MatchTyped(typed, *index);
          if (now.z != 0) {
            focus = FocusOfElement(now.z);
            app.gfx.Highlight(focus.row, focus.column);
          }
          shown_x = kNotShown;
        }
      }
      if (button != 0) {
        if (button == 1) return 0;
        if (button == 2) OpenDocument(app, "Nuclides.TXT");
        if (button == 3) RunChecker(app, index);
        if (button == 4) OpenDocument(app, "SkinDose.TXT");
        if (button == 5) OpenDocument(app, "UserGuide.pdf");
        console.DiscardInput();
        shown_x = kNotShown;
        if (button == 3) {
          layout = CurrentLayout(console);
          ShowClickPrompt(console, app.root, layout);
        }
      } else if (!chosen_nuclide.empty()) {
        ClearStatus(console, layout);
        if (RunNuclide(app, index, PadNuclideName(chosen_nuclide)) == Next::kExit) {
          return console.QuitStatus().value_or(0);
        }
        break;  // the next pass of the main loop
      } else if (chosen_z > 0 && ElementHasData(ElementSymbol(chosen_z))) {
        ClearStatus(console, layout);
        if (ElementClicked(app, index, chosen_z) == Next::kExit) {
          return console.QuitStatus().value_or(0);
        }
        break;  // the next pass of the main loop
      }
      app.sys.PauseMilliseconds(1);
    }
  }
}

}  // namespace radikon
