// The DOS file services over POSIX, in one include:
//   io_codes.h         the word codes (0, 2, 100, 106, 203, …) and errno → code
//   byte_file.h        ByteFile: open, create, read/write blocks, seek, size, close
//   record_file.h      RecordFile: fixed-size records, counted whole
//   buffered_reader.h  BufferedReader: one byte at a time, peek and get
//   file_paths.h       existence, attributes, own path, environment, PATH,
//                      DataFilePath
// File names are the program's CP866 bytes, used as paths relative to the
// current directory; the system's own names are plain ASCII.
#pragma once

#include "platform/buffered_reader.h"
#include "platform/byte_file.h"
#include "platform/file_paths.h"
#include "platform/io_codes.h"
#include "platform/record_file.h"
