// Our BMP reader against Qt's on every accepted sample picture: both must
// decode the same colours, except where a rule of ours decides a point on
// which BMP readers disagree.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "SamplePictures.h"
#include "bitmap/Dib.h"

namespace kestrin {
namespace {

// Samples on which Qt decodes other colours, and the rule of ours that
// explains it. Qt leaves the pixels an RLE picture skips undefined: there it
// may decode the same colours, or not.
struct KnownDifference {
  const char* rule;
  bool always;
};
const char kHeaderSizes[] = "info header sizes 12, 40, 52, 56, 108 and 124 are read";
const KnownDifference kRleSkips = {"pixels that an RLE delta or end of line skips are index 0",
                                   false};
const std::map<std::string, KnownDifference> kDifferences = {
    {"Bits16MasksIn52ByteHeader", {kHeaderSizes, true}},
    {"Bits16AlphaIn56ByteHeader", {kHeaderSizes, true}},
    {"Bits32TenBitChannelsInV5Header",
     {"channel masks may be of any width inside the pixel's bits, and one wider than 8 bits "
      "keeps its top 8 (Qt gives black for channels wider than 8 bits)",
      true}},
    {"Rle8", kRleSkips},
    {"Rle8EndOfLastLineWithoutEnd", kRleSkips},
    {"Rle4DeltaToTheLastRowsEndWithoutEnd", kRleSkips},
};

TEST(DibQtCrossCheckTest, DecodesTheColorsQtDecodes) {
  std::set<std::string> samples, differing;
  for (const test::AcceptedPicture& p : test::AcceptedPictures()) {
    SCOPED_TRACE(p.name);
    samples.insert(p.name);
    test::BmpFields withHeader = p.fields;
    withHeader.fileHeader = true;
    const auto bytes = test::MakeBmp(withHeader);

    Dib ours;
    if (p.fields.fileHeader)
      ours.LoadFromBytes(bytes);
    else
      ours.LoadFromClipboardData(test::MakeBmp(p.fields));
    const QImage qt = QImage::fromData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size())),
                                       "BMP");

    std::string difference;
    if (qt.isNull()) {
      difference = "Qt does not read it";
    } else if (qt.width() != ours.Width() || qt.height() != ours.Height()) {
      difference = "Qt reads another size";
    } else {
      for (int y = 0; y < ours.Height() && difference.empty(); ++y)
        for (int x = 0; x < ours.Width() && difference.empty(); ++x) {
          const RgbQuad c = ours.PixelColor(x, y);
          const QRgb q = qt.pixel(x, y);
          if (qRed(q) != c.Red || qGreen(q) != c.Green || qBlue(q) != c.Blue)
            difference = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): Qt " +
                         QColor(q).name().toStdString() + ", ours " +
                         QColor(c.Red, c.Green, c.Blue).name().toStdString();
        }
    }
    if (difference.empty()) continue;
    differing.insert(p.name);
    const auto known = kDifferences.find(p.name);
    if (known == kDifferences.end())
      ADD_FAILURE() << difference << ": no rule of ours explains this";
    else
      std::printf("%s differs from Qt (%s): %s\n", p.name.c_str(), difference.c_str(),
                  known->second.rule);
  }
  // A sample that is gone, or a difference that always was and is gone,
  // leaves a stale entry.
  for (const auto& [name, known] : kDifferences) {
    EXPECT_TRUE(samples.count(name)) << name << " is listed as differing from Qt, but is no "
                                     << "accepted sample";
    if (known.always) {
      EXPECT_TRUE(differing.count(name)) << name << " is listed as differing from Qt, but "
                                         << "decodes the same";
    }
  }
}

}  // namespace
}  // namespace kestrin
