/*
 * Turns the golden draws file into cases and checks a program run against them. readGoldenDraws
 * reads the file line by line. A "$ " line opens a case, "1|" and "2|" lines add expected standard
 * output and standard error text, a "1 fnv1a64 HEX BYTES" line gives a stream's length and
 * checksum instead, and a "? " line sets the exit status and closes the case. givesGolden compares
 * each stream with GoldenText::matches. On a mismatch it builds a message in which describe writes
 * the actual output in the file's own line format.
 */
#include "tests/golden_draws.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/fnv1a.h"

namespace numora {
namespace {

// Stands for the version in the file's texts.
constexpr char kVersionMark[] = "@VERSION@";

// text with every from replaced by to.
std::string replaced(std::string text, const std::string& from,
                     const std::string& to) {
  // An empty from would be found at every position, so the text is returned unchanged instead.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a to that contains from is not scanned again:
  // replacing "a" by "aa" in "a" gives "aa" and stops.
  for (size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string withVersion(const std::string& text, const std::string& version) {
  return replaced(text, kVersionMark, version);
}

// What a long output's length and checksum are taken of: the output with
// the version put back as the mark. Drawn numbers have no '.', so only the
// texts' version can match.
std::string withoutVersion(const std::string& text, const std::string& version) {
  return replaced(text, version, kVersionMark);
}

uint64_t checksum(const std::string& text) {
  Fnv1a sum;
  sum.add(text);
  return sum.value();
}

std::vector<std::string> words(const std::string& text) {
  // Splits on whitespace. A word written '' becomes an empty argument, the reverse of what
  // command() writes.
  std::vector<std::string> result;
  std::istringstream in(text);
  std::string word;
  while (in >> word) result.push_back(word == "''" ? "" : word);
  return result;
}

// Reads "fnv1a64 HEX BYTES" into a summed text.
bool readSum(const std::string& text, GoldenText& golden) {
  std::istringstream in(text);
  std::string kind;
  std::string hex;
  in >> kind >> hex >> golden.bytes;
  // Fails if any of the three fields is missing or the kind is not fnv1a64. The hex is read base
  // 16.
  if (!in || kind != "fnv1a64") return false;
  golden.fnv1a = std::stoull(hex, nullptr, 16);
  golden.summed = true;
  return true;
}

}  // namespace

bool GoldenText::matches(const std::string& actual) const {
  // Text cases already had the mark replaced when read, so they compare exactly. Summed cases
  // compare length first, then checksum.
  if (!summed) return actual == text;
  const std::string versionFree = withoutVersion(actual, version);
  return versionFree.size() == bytes && checksum(versionFree) == fnv1a;
}

std::string GoldenText::describe(const std::string& actual, char stream) const {
  const std::string versionFree = withoutVersion(actual, version);
  char hex[17];
  // Sixteen zero-padded hex digits plus the terminator fill the 17 bytes.
  std::snprintf(hex, sizeof hex, "%016" PRIx64, checksum(versionFree));
  const std::string line = std::string{stream} + " fnv1a64 " + hex + ' ' +
                           std::to_string(versionFree.size()) + '\n';
  if (summed) return line;
  // For a text case, each actual line is prefixed with the stream digit and '|', and the checksum
  // line is offered as an alternative.
  std::string lines;
  std::istringstream in(actual);
  std::string text;
  while (std::getline(in, text)) lines += std::string{stream, '|'} + text + '\n';
  return lines + "(or " + line + ")";
}

std::string GoldenCase::command() const {
  std::string text = program;
  for (const std::string& a : args) text += ' ' + (a.empty() ? "''" : a);
  return text;
}

testing::AssertionResult givesGolden(const GoldenCase& c, const std::string& out,
                                     const std::string& err, bool endedRight,
                                     const std::string& howItEnded) {
  const bool outRight = c.out.matches(out);
  const bool errRight = c.err.matches(err);
  // All three must hold. Otherwise only the failing parts are reported.
  if (outRight && errRight && endedRight) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "line " << c.line << ": $ " << c.command() << "\n";
  if (!outRight) failure << "standard output:\n" << c.out.describe(out, '1');
  if (!errRight) failure << "standard error:\n" << c.err.describe(err, '2');
  if (!endedRight) {
    failure << howItEnded << " instead of status " << c.status << "\n";
  }
  return failure;
}

std::vector<GoldenCase> readGoldenDraws(const std::string& path,
                                        const std::string& version,
                                        std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot read " + path;
    return {};
  }
  return readGoldenDraws(file, path, version, error);
}

std::vector<GoldenCase> readGoldenDraws(std::istream& file,
                                        const std::string& path,
                                        const std::string& version,
                                        std::string* error) {
  std::vector<GoldenCase> cases;
  bool open = false;  // a case has started and not ended
  int number = 0;
  std::string line;
  const auto fail = [&](const std::string& why) {
    *error = path + ":" + std::to_string(number) + ": " + why;
    return std::vector<GoldenCase>{};
  };
  while (std::getline(file, line)) {
    ++number;
    // Dropping a trailing CR lets a file with CR LF line ends parse the same as one with LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank and '#' lines are skipped even inside a case.
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("$ ", 0) == 0) {
      // A new command before the previous case's "? " line is an error.
      if (open) return fail("case without its status line");
      std::vector<std::string> command = words(line.substr(2));
      if (command.empty()) return fail("no program named");
      GoldenCase c;
      c.line = number;
      c.out.version = version;
      c.err.version = version;
      c.program = command.front();
      c.args.assign(command.begin() + 1, command.end());
      // The case is stored at once, and the lines after it fill in cases.back().
      cases.push_back(c);
      open = true;
      continue;
    }
    if (!open) return fail("line outside a case");
    GoldenCase& c = cases.back();
    if (line.rfind("? ", 0) == 0) {
      c.status = std::stoi(line.substr(2));
      // The status line is the only thing that closes a case.
      open = false;
    } else if (line.size() >= 2 && (line[0] == '1' || line[0] == '2')) {
      GoldenText& stream = line[0] == '1' ? c.out : c.err;
      // Text lines are accepted only while the stream has no checksum, and a checksum line only
      // while it has no text, so each stream is one or the other. For example, with version 2.1,
      // "1|v@VERSION@" adds "v2.1\n".
      if (line[1] == '|' && !stream.summed) {
        stream.text += withVersion(line.substr(2), version) + '\n';
      } else if (line[1] != ' ' || !stream.text.empty() ||
                 !readSum(line.substr(2), stream)) {
        return fail("malformed line: " + line);
      }
    } else {
      return fail("malformed line: " + line);
    }
  }
  // A file that ends inside a case, or has no cases, is rejected.
  if (open) return fail("the last case has no status line");
  if (cases.empty()) return fail("no cases");
  return cases;
}

}  // namespace numora
