#include "app/main_loop.h"

#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

#include "app/data_set_menu.h"
#include "app/element_picker.h"
#include "app/nuclide_list.h"
#include "app/report_file_name.h"
#include "data/elements.h"
#include "data/nuclide_index.h"
#include "platform/periodic_grid.h"
#include "reports/illustrative_data.h"
#include "reports/text.h"

namespace radikon {

namespace {

constexpr std::string_view kClickPrompt = "Click on an element to list its radioisotopes.";

void ShowClickPrompt(Console& console, const DataRoot& root) {
  console.MoveTo(41, 2);
  console.PrintLine(kClickPrompt);
  if (IllustrativeDataInUse(root)) {
    console.MoveTo(43, 2);
    console.PrintLine(kIllustrativeStatusText);
  }
}

void ClearStatusLine(Console& console) {
  const int row = console.Row();
  const int column = console.Column();
  ClearRows(console, 42, 42);
  console.MoveTo(row, column);
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A document of a menu button, shown as it is.
void OpenDocument(AppContext& app, std::string_view name) {
  app.sys.OpenWithViewer(DataRoot::ShownPath("DATA", name));
}

enum class Next { kGoOn, kExit };

Next ElementClicked(AppContext& app, std::unique_ptr<NuclideIndex>& index, int z) {
  Console& console = app.console;
  const auto rows = BuildNuclideList(*index, ElementSymbol(z));
  app.gfx.Window(PictureState::kDimmed);
  // The element under the pointer is no news while the list is up.
  ClearStatusLine(console);
  const std::string name = ChooseNuclide(console, rows);
  if (console.QuitStatus()) return Next::kExit;
  console.DiscardInput();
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
    console.MoveTo(42, 1);
    console.SetColors(kYellow, kBlue);
    console.Print(" Press a key (or left click mouse) to continue...");
    app.gfx.Window(PictureState::kShown);
  }
  ShowReportFile(app, report_path);
  console.DiscardInput();
  return Next::kGoOn;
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
  ShowClickPrompt(console, app.root);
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
  std::string ext(file_name.substr(file_name.size() - 4));
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ext != ".TXT") return false;
  const std::string_view base = file_name.substr(0, file_name.size() - 4);
  const std::size_t bar = base.rfind('_');
  if (bar == std::string_view::npos || bar + 1 == base.size()) return false;
  for (const char c : base.substr(bar + 1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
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
  app.gfx.Window(PictureState::kShown);
  PrepareOutputFolder(app.root, *index);
  console.SetColors(kYellow, kBlue);

  // The pointer position the status line shows; kNotShown when it must be written again.
  constexpr int kNotShown = -2147483647;
  while (true) {
    int shown_x = kNotShown;
    int shown_y = kNotShown;
    console.ShowCursor(false);
    ShowClickPrompt(console, app.root);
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
        console.MoveTo(42, 1);
        console.Print(Spaces(73));
      }
      // Input is not dropped on every pass: a click arrives while the loop pauses, and would be
      // lost. What piles up while a list box, a report run, a document or the checker keeps the
      // program busy is dropped when they end.
      bool over = x != kPointerOutside;
      int z = 0;
      int menu_column = 0;
      if (!over) {
        if (moved) {
          console.MoveTo(42, 1);
          console.PrintLine(Spaces(95));
        }
        app.sys.PauseMilliseconds(10);
      } else {
        z = PickElement(app.gfx, x, y);
        if (z != 0) {
          if (moved) console.PrintLine(ElementStatusText(z));
        } else {
          if (moved) console.PrintLine(Spaces(90));
          if (moved && grid_row == kMenuRow) {
            menu_column = MenuColumn(x);
            console.MoveTo(42, 73);
            console.PrintLine(MenuLabel(menu_column));
          }
          app.sys.PauseMilliseconds(10);
        }
      }
      const ConsoleEvent event = console.ReadEvent();
      if (event.kind == ConsoleEvent::Kind::kQuit) return event.exit_status;
      if (event.kind == ConsoleEvent::Kind::kResize) shown_x = kNotShown;
      const bool click = event.kind == ConsoleEvent::Kind::kMouse;
      if (click) {
        // The click counts where it happened: the pointer may have moved since the start of
        // this pass, with the click in the same batch of input.
        x = app.gfx.MouseOverX();
        y = app.gfx.MouseOverY();
        grid_row = GridRow(y);
        over = x != kPointerOutside;
        z = over ? PickElement(app.gfx, x, y) : 0;
      }
      if (click && over) {
        if (grid_row == kMenuRow) {
          const int column = MenuColumn(x);
          if (column == 1) return 0;
          if (column == 2) OpenDocument(app, "Nuclides.TXT");
          if (column == 3) RunChecker(app, index);
          if (column == 4) OpenDocument(app, "SkinDose.TXT");
          if (column == 5) OpenDocument(app, "UserGuide.pdf");
          console.DiscardInput();
          shown_x = kNotShown;
        } else if (z > 0 && ElementHasData(ElementSymbol(z))) {
          if (ElementClicked(app, index, z) == Next::kExit) return console.QuitStatus().value_or(0);
          break;  // the next pass of the main loop
        }
      }
      app.sys.PauseMilliseconds(1);
    }
  }
}

}  // namespace radikon
