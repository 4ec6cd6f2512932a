// `vedo --journal`: the journal as CSV with a header row, one row a run;
// a clear answer and status 1 where there is nothing to list or the
// listing cannot be written.
#include "shell/journal_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "journal/journal_file.h"
#include "journal/journal_format.h"
#include "journal_fixture.h"
#include "shell/command_line.h"

namespace vedo::shell {
namespace {

using journal::SampleRecord;

// A stream in memory, its text read back.
class Capture {
 public:
  Capture() : file_(std::tmpfile()) {}
  ~Capture() { std::fclose(file_); }
  // The object owns its stream and closes it at the end of its life. A copy would close the same
  // stream a second time, hence no copying.
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  std::FILE* get() const { return file_; }
  // The flush pushes out what is still in the buffer, and the rewind starts the reading at the
  // first byte. Reading to the end leaves the position there, so later writes add to the text and
  // Text() can be asked again.
  std::string Text() const {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    // An int keeps EOF apart from the byte 0xFF, which a char could not do.
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
};

constexpr std::string_view Header =
    "time,name,lang,file,line,capitals,lines,chars,errors,seconds,wpm,points,letters,wrong\r\n";

class JournalListingTest : public vedo::testing::TempDirTest {
 protected:
  int List() { return ListJournal(Path("journal"), out.get(), err.get()); }
  Capture out, err;
};

TEST_F(JournalListingTest, AHeaderRowThenOneRowARunOldestFirst) {
  journal::JournalRecord english = SampleRecord(1);
  english.Lang = journal::Language::English;
  english.Name = "Smith, J.";
  english.Capitals = true;
  english.StartLine = 25;
  english.Letters = {{'a', {3, 1, 2, 400}}};
  english.WrongKeys = {{{'a', '"'}, 1}};
  // The first row needs no quotes. In the second the comma in the name and the quotation mark
  // typed for 'a' call for them, and the mark itself is doubled: a>":1 becomes "a>"":1".
  WriteFile("journal",
            journal::EncodeJournalLine(SampleRecord(0)) + journal::EncodeJournalLine(english));
  EXPECT_EQ(List(), 0);
  EXPECT_EQ(out.Text(),
            std::string(Header) +
                "2027-01-04T15:47:00Z,Иван,ru,job1a.rus,0,no,5,312,4,61.5,38,1234,"
                "а:40/1/39/8190 б:3/0/3/750,ш>щ:12\r\n"
                "2027-01-04T15:47:01Z,\"Smith, J.\",en,job1a.rus,25,yes,5,313,4,61.5,38,1234,"
                "a:3/1/2/400,\"a>\"\":1\"\r\n");
  EXPECT_EQ(err.Text(), "");
}

TEST_F(JournalListingTest, ANameASpreadsheetWouldTakeForAFormulaStaysText) {
  journal::JournalRecord record = SampleRecord();
  record.Name = "=1+2";
  WriteFile("journal", journal::EncodeJournalLine(record));
  EXPECT_EQ(List(), 0);
  // The commas in the search pin the apostrophe to the start of the field: =1+2 must come out as
  // '=1+2 with no quotes round it.
  EXPECT_NE(out.Text().find(",'=1+2,"), std::string::npos) << out.Text();
}

TEST_F(JournalListingTest, NoJournalYetIsTheHeaderAlone) {
  // A journal file that does not exist counts as an empty list, not as a failure.
  EXPECT_EQ(List(), 0);
  EXPECT_EQ(out.Text(), Header);
}

TEST_F(JournalListingTest, LinesPassedOverAreCountedOnStandardError) {
  // One good line, one whole line with v at 2, and one cut off before its newline. The last two
  // give the count of 2 in the message; the header and the one row give the two newlines counted
  // below.
  WriteFile("journal", journal::EncodeJournalLine(SampleRecord()) + "{\"v\":2}\n" + "torn{");
  EXPECT_EQ(List(), 0);
  // Kept in a variable because begin() and end() must belong to one string, and Text() returns a
  // new one at each call.
  const std::string listed = out.Text();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 2);
  EXPECT_EQ(err.Text(), "vedo: " + Path("journal") +
                            ": 2 line(s) passed over: damaged, or of another version\n");
}

TEST_F(JournalListingTest, ADirectoryInItsPlaceIsSaidSo) {
  ASSERT_EQ(::mkdir(Path("journal").c_str(), 0700), 0);
  EXPECT_EQ(List(), 1);
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(err.Text(), "vedo: " + Path("journal") + ": it is a directory (code 5)\n");
}

TEST_F(JournalListingTest, ASwitchedOffJournalIsSaidSo) {
  const journal::ScopedEnv off("VEDO_JOURNAL", "off");
  EXPECT_EQ(ListJournal(journal::JournalPath(), out.get(), err.get()), 1);
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(err.Text(), "vedo: the journal is switched off (VEDO_JOURNAL=off)\n");
}

TEST_F(JournalListingTest, AStandardOutputThatCannotBeWrittenIsAFailure) {
  WriteFile("journal", journal::EncodeJournalLine(SampleRecord()));
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // /dev/full opens normally and then refuses the data. A listing this short can sit in the stdio
  // buffer until it is flushed, so status 1 means ListJournal met the error before returning; the
  // fclose below comes too late to tell.
  EXPECT_EQ(ListJournal(Path("journal"), full, err.get()), 1);
  std::fclose(full);
  EXPECT_EQ(err.Text(), "vedo: standard output: No space left on device\n");
}

TEST_F(JournalListingTest, TheCommandLineTakesJournalAlone) {
  const journal::ScopedEnv named("VEDO_JOURNAL", Path("journal"));
  WriteFile("journal", journal::EncodeJournalLine(SampleRecord()));
  const char* listing[] = {"vedo", "--journal"};
  EXPECT_EQ(AnswerCommandLine(2, listing, out.get(), err.get()), 0);
  EXPECT_EQ(out.Text().substr(0, Header.size()), Header);
  const char* extra[] = {"vedo", "--journal", "x"};
  // Fresh captures, since out still holds the first listing. Status 2 for a wrong command line
  // stays apart from the 1 of a failed listing.
  Capture out2, err2;
  EXPECT_EQ(AnswerCommandLine(3, extra, out2.get(), err2.get()), 2);
  EXPECT_EQ(err2.Text(), "vedo: unexpected argument 'x'\nTry 'vedo --help' for more.\n");
}

}  // namespace
}  // namespace vedo::shell
