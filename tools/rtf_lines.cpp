// Prints the plain text of RTF documents as the program reads them, one
// line per line, and writes plain text as the program's data files:
//
//   rtf_lines FILE.rtf          the lines of the document
//   rtf_lines --write FILE.rtf  standard input (one value per line) as a data file
//
// Scripts that drive the program use it to prepare and check data files.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "ui/core/line_buffer.h"
#include "ui/core/rtf.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") {
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    pirol::LineBuffer buffer;
    buffer.AppendText(text);
    return buffer.SaveToFile(argv[2]) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.rtf | --write FILE.rtf\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  std::stringstream data;
  data << in.rdbuf();
  const pirol::rtf::ReadResult read = pirol::rtf::ReadPlainText(data.str());
  std::fwrite(read.text.data(), 1, read.text.size(), stdout);
  if (!read.text.empty() && read.text.back() != '\n') std::fputc('\n', stdout);
  return read.complete ? 0 : 1;
}
