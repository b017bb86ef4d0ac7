// Checks the delivered data files and prints what is wrong, file and line.
//   check_content [--strict] [DIR]
// DIR defaults to the source tree's data directory. Exits 1 when there are
// errors; with --strict also when a referenced topic file is missing.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/content/ContentChecker.h"

int main(int argc, char** argv) {
  bool strict = false;
  std::filesystem::path dir = TRADEWISE_SOURCE_DATA;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--strict") {
      strict = true;
    } else if (a == "--help" || a == "-h") {
      std::cout << "usage: check_content [--strict] [DIR]\n";
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "check_content: unknown option " << a << "\n";
      return 2;
    } else {
      dir = a;
    }
  }
  if (!std::filesystem::is_directory(dir)) {
    std::cerr << "check_content: " << dir.string() << " is not a directory\n";
    return 2;
  }

  using tw::content::Severity;
  int errors = 0;
  int warnings = 0;
  int missing = 0;
  for (const tw::content::Finding& f : tw::content::CheckContent(dir)) {
    std::cout << tw::content::FormatFinding(f) << "\n";
    if (f.severity == Severity::Error) ++errors;
    else if (f.severity == Severity::Warning) ++warnings;
    else ++missing;
  }
  std::cout << "check_content: " << errors << " errors, " << warnings << " warnings, " << missing
            << " missing topic files\n";
  return errors > 0 || (strict && missing > 0) ? 1 : 0;
}
