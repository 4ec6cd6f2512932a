/*
 * Checks the translation of errno values into the program's I/O codes, using a table of error,
 * operation and expected code.
 */
#include "platform/io_codes.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vedo::platform {
namespace {

TEST(IoCodeFromErrno, MapsErrnoToTheSystemCodes) {
  using Op = IoOperation;
  // The operation decides where one errno has several results: EIO gives 101 for a write or close
  // but 100 for a read, seek or query, and EOVERFLOW gives 5 on open but 100 on read. An errno of
  // 0 stays 0.
  const struct {
    int error;
    IoOperation operation;
    IoCode code;
  } cases[] = {
      {0, Op::Open, 0},         {0, Op::Write, 0},        {ENOENT, Op::Open, 2},
      {ENOENT, Op::Query, 2},   {ENOTDIR, Op::Open, 3},   {ENAMETOOLONG, Op::Open, 3},
      {ELOOP, Op::Query, 3},    {EMFILE, Op::Open, 4},    {ENFILE, Op::Open, 4},
      {EACCES, Op::Open, 5},    {EPERM, Op::Open, 5},     {EISDIR, Op::Open, 5},
      {EISDIR, Op::Read, 5},    {EROFS, Op::Open, 5},     {EBADF, Op::Read, 6},
      {EBADF, Op::Close, 6},    {EINVAL, Op::Seek, 12},   {ENOSPC, Op::Write, 101},
      {ENOSPC, Op::Close, 101}, {EDQUOT, Op::Write, 101}, {EFBIG, Op::Write, 101},
      {ENOMEM, Op::Read, 203},  {EIO, Op::Read, 100},     {EIO, Op::Write, 101},
      {EIO, Op::Close, 101},    {EIO, Op::Seek, 100},     {EIO, Op::Query, 100},
      {ENXIO, Op::Open, 5},     {EOVERFLOW, Op::Open, 5}, {EOVERFLOW, Op::Read, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IoCodeFromErrno(c.error, c.operation), c.code)
        << "errno " << c.error << " operation " << static_cast<int>(c.operation);
  }
}

}  // namespace
}  // namespace vedo::platform
