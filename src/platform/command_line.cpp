/*
 * Command-line plumbing for programs that work on a data root: shared options, parsing and the
 * choice of the root folder. A program adds the options to its app, parses, and stops with the
 * returned exit code if there is one; the root it then asks for depends on what parsing stored.
 */
#include "platform/command_line.h"

#include "data/root_location.h"

namespace radikon {

std::string_view RadikonVersion() {
  return RADIKON_VERSION;
}

void AddRootOption(CLI::App& app, std::optional<std::string>& root, std::string_view holds) {
  std::string help = "Folder that holds ";
  help += holds;
  help +=
      " (default: the current directory when it holds DATA/, else $RADIKON_ROOT, else the "
      "user's copy of the sample)";
  app.add_option("--root", root, help)->option_text("DIR");
}

void AddVersionFlag(CLI::App& app) {
  app.set_version_flag("--version", std::string(RadikonVersion()), "Print the version and exit");
}

std::optional<int> ParseCommandLine(CLI::App& app, const std::vector<std::string>& args,
                                    std::string_view usage, std::ostream& out, std::ostream& err) {
  // CLI11 takes an argument vector in reverse order and consumes it from the back. {"prog",
  // "--root", "d"} becomes {"d", "--root", "prog"}, so the program name is the last element and is
  // dropped next.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  if (!reversed.empty()) reversed.pop_back();  // the program name
  // CLI11 reports help and version requests as exceptions derived from ParseError, so their
  // handlers must stand before the general one; otherwise asking for help would end as a usage
  // error.
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::CallForVersion&) {
    out << app.get_name() << ' ' << RadikonVersion() << '\n';
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    err << app.get_name() << ": " << e.what() << '\n' << usage;
    return kExitUsage;
  }
  // No exit code means that the arguments were accepted and the program should go on.
  return std::nullopt;
}

std::optional<std::filesystem::path> ChooseDataRoot(std::string_view program,
                                                    const std::optional<std::string>& given,
                                                    std::ostream& err) {
  std::optional<std::filesystem::path> given_path;
  // Without a given folder the path stays empty, and the search has to go by the environment.
  if (given) given_path = *given;
  const RootSearch search = RootSearchFromEnvironment(given_path, RADIKON_SAMPLE_FROM_BIN);
  std::string problem;
  const auto choice = LocateDataRoot(search, &problem);
  if (!choice) {
    err << program << ": " << problem << '\n';
    return std::nullopt;
  }
  // A first-time copy is a success: the notice goes to the error stream and the path is returned
  // as usual.
  if (choice->made_copy) {
    err << program << ": copied the sample data set (its dose coefficients are illustrative) to "
        << choice->path.string() << ", your data root from now on\n";
  }
  return choice->path;
}

}  // namespace radikon
