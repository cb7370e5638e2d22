/*
 * These tests drive a writer that carries out file writes and removals in the background. Write
 * and Remove only ask for the work; Wait returns once it is done, so the tests look at the disk
 * after Wait or after the writer is destroyed. Requests for one path take effect in the order they
 * were made. A failure is not thrown but kept until TakeError collects it.
 */
#include "platform/BackgroundFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;

// Counts up from first and wraps after 255, so contents with different starts or sizes never
// compare equal unless both are empty.
std::vector<std::uint8_t> Bytes(std::uint8_t first, std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
  return bytes;
}

TEST(BackgroundFileWriterTest, RequestsAreCarriedOutInOrderAndTheLatestContentsStay) {
  TempDir dir;
  const std::string a = dir.file("a.copy"), b = dir.file("b.copy");
  // Declared after dir, so it is destroyed first and its last work still finds the folder.
  BackgroundFileWriter writer;
  writer.Write(a, Bytes(1, 100));
  writer.Wait();
  EXPECT_EQ(ReadBytes(a), Bytes(1, 100));

  // Many writes in a row: whichever are carried out, the last one stays.
  for (std::uint8_t n = 0; n < 200; ++n) writer.Write(a, Bytes(n, 1000 + n));
  writer.Write(b, Bytes(9, 10));
  writer.Wait();
  EXPECT_EQ(ReadBytes(a), Bytes(199, 1199));
  EXPECT_EQ(ReadBytes(b), Bytes(9, 10));

  // A removal after a write removes; a write after a removal writes.
  writer.Write(a, Bytes(5, 5));
  writer.Remove(a);
  writer.Remove(b);
  writer.Write(b, Bytes(7, 7));
  writer.Remove(dir.file("never.copy"));  // nothing there: no error
  writer.Wait();
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_EQ(ReadBytes(b), Bytes(7, 7));
  // Also covers the removal of never.copy, which must leave no error behind.
  EXPECT_FALSE(writer.TakeError());
  // Nothing is left beside the files.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"b.copy"});
}

TEST(BackgroundFileWriterTest, AFailureIsKeptForTheCallerOnce) {
  TempDir dir;
  BackgroundFileWriter writer;
  // The folder "missing" does not exist, so the write fails, yet neither Write nor Wait throws.
  writer.Write(dir.file("missing/a.copy"), Bytes(1, 10));
  writer.Wait();
  const std::optional<std::string> error = writer.TakeError();
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(dir.file("missing/a.copy")), std::string::npos) << *error;
  // The first call took the error away, so the second finds none.
  EXPECT_FALSE(writer.TakeError());
  // It goes on working.
  writer.Write(dir.file("a.copy"), Bytes(2, 10));
  writer.Wait();
  EXPECT_EQ(ReadBytes(dir.file("a.copy")), Bytes(2, 10));
}

TEST(BackgroundFileWriterTest, TheEndCarriesOutWhatIsStillAsked) {
  TempDir dir;
  {
    // The inner block ends the writer's life without a Wait. Its destructor has to finish the
    // three requests, in order, before the checks after the block run.
    BackgroundFileWriter writer;
    writer.Write(dir.file("a.copy"), Bytes(3, 70000));
    writer.Write(dir.file("b.copy"), Bytes(4, 10));
    writer.Remove(dir.file("b.copy"));
  }
  EXPECT_EQ(ReadBytes(dir.file("a.copy")), Bytes(3, 70000));
  EXPECT_FALSE(std::filesystem::exists(dir.file("b.copy")));
}

}  // namespace
}  // namespace kestrin
