// The window's file dialogs as the toolkit gets them: their name filters,
// the extension a bare name gets under each filter, and the preview of the
// picture dialogs.
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QSplitter>
#include <QTimer>
#include <filesystem>

#include "FormFixture.h"
#include "bitmap/Dib.h"
#include "ui/dialogs/PicturePreview.h"

namespace kestrin::test {
namespace {

using DialogsTest = FormTest;

// The patterns the toolkit takes from a name filter: the text in its last
// parentheses, split on spaces.
QStringList Patterns(const QString& filter) {
  // The last pair of parentheses counts, so a description may hold parentheses of its own.
  // "Pictures (*.bmp *.png)" gives "*.bmp" and "*.png".
  const qsizetype open = filter.lastIndexOf(u'('), close = filter.lastIndexOf(u')');
  // lastIndexOf returns -1 where there is no parenthesis, so a filter such as "No patterns" yields
  // an empty list rather than a wrong slice.
  if (open < 0 || close < open) return {};
  return filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
}

// A pattern must cover the whole name, because fromWildcard anchors the expression it builds.
// "*.pcf" therefore does not match "ter-u12n.pcf.gz", which needs "*.pcf.gz". Letter case counts
// too.
bool Matches(const QString& filter, const QString& name) {
  for (const QString& pattern : Patterns(filter))
    if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(name).hasMatch())
      return true;
  return false;
}

// What one dialog of the form must offer. The filters are compared as a list, so their order is
// part of the expectation.
struct DialogCase {
  const char* name;
  QStringList filters;
  QStringList samples;  // a name of each format the dialog is for
};

// Shared by the filter test and the preview test, which look each name up in the form. A dialog
// renamed in the form fails both at the null check before it is used.
const DialogCase kDialogs[] = {
    {"OpenDialog", {"Font (*.kft)", "All files (*)"}, {"font.kft"}},
    {"SaveDialog", {"Font (*.kft)"}, {"font.kft"}},
    {"OpenRomDialog", {"GBA (*.gba)"}, {"game.gba"}},
    {"SaveRomDialog", {"GBA (*.gba)"}, {"game.gba"}},
    {"OpenBmpDialog",
     {"Pictures (*.bmp *.png)", "Bitmaps (*.bmp)", "PNG pictures (*.png)"},
     {"sheet.bmp", "sheet.png"}},
    {"SaveBmpDialog", {"Bitmaps (*.bmp)", "PNG pictures (*.png)"}, {"sheet.bmp", "sheet.png"}},
    {"SaveAllDialog",
     {"Bitmaps (*.bmp)", "PNG pictures (*.png)", "BDF fonts (*.bdf)"},
     {"sheet.bmp", "sheet.png", "font.bdf"}},
    {"OpenActDialog",
     {"Palettes (*.act *.rgb *.pal *.gpl)", "Photoshop Palette / GBA Palette (*.act *.rgb)",
      "JASC-PAL Palette (*.pal)", "GIMP Palette (*.gpl)"},
     {"colours.act", "colours.rgb", "colours.pal", "colours.gpl"}},
    {"SaveActDialog",
     {"Photoshop Palette (*.act)", "GBA Palette (*.rgb)", "JASC-PAL Palette (*.pal)",
      "GIMP Palette (*.gpl)"},
     {"colours.act", "colours.rgb", "colours.pal", "colours.gpl"}},
    {"OpenFaceDialog",
     {"Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt "
      "*.fon)",
      "All files (*)"},
     {"DejaVuSans.ttf", "ter-u12n.pcf.gz", "gohu.bdf", "font.otf"}},
};

TEST_F(DialogsTest, EveryDialogsFiltersAreCleanGlobsThatMatchItsFormats) {
  Open();
  // A star followed by any number of dotted parts made of letters and digits. "*" and "*.pcf.gz"
  // pass, while "*.bmp;" or a pattern with a comma stuck to it fails, as the toolkit would take
  // that character as part of the name.
  static const QRegularExpression cleanGlob(QStringLiteral("^\\*(\\.[A-Za-z0-9]+)*$"));
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(form->Dialog(c.name), nullptr);
    const FileDialog& dialog = *form->Dialog(c.name);
    EXPECT_EQ(dialog.Name, c.name);
    const auto qt = dialog.MakeDialog(form.get());
    ASSERT_EQ(qt->nameFilters(), c.filters);
    EXPECT_EQ(qt->objectName(), c.name);
    for (const QString& filter : c.filters) {
      SCOPED_TRACE(filter.toStdString());
      const QStringList patterns = Patterns(filter);
      ASSERT_FALSE(patterns.isEmpty());
      for (const QString& pattern : patterns)
        EXPECT_TRUE(cleanGlob.match(pattern).hasMatch()) << pattern.toStdString();
      // The catch-all matches any sample, so testing it would prove nothing about the formats.
      if (filter != "All files (*)") {
        bool forOneOfItsFormats = false;
        for (const QString& sample : c.samples) forOneOfItsFormats |= Matches(filter, sample);
        EXPECT_TRUE(forOneOfItsFormats);
      }
    }
    // The reverse direction: above, each filter had to fit some sample; here each sample has to
    // fit a filter.
    for (const QString& sample : c.samples) {
      SCOPED_TRACE(sample.toStdString());
      // An open dialog lists every format under the filter it starts with.
      if (dialog.DialogKind == FileDialog::Kind::Open) {
        EXPECT_TRUE(Matches(qt->selectedNameFilter(), sample));
      } else {
        // A save dialog has one filter per format, so a sample may belong to a filter other than
        // the first: "sheet.png" fits only the second filter of SaveBmpDialog.
        bool matched = false;
        for (const QString& filter : c.filters) matched |= Matches(filter, sample);
        EXPECT_TRUE(matched);
      }
    }
  }
}

TEST_F(DialogsTest, BareNamesGetTheExtensionOfTheFilterChosen) {
  // The suffix comes from the first pattern of the filter: "*.bmp *.png" gives "bmp". A bare star
  // or a filter without patterns gives an empty suffix, so nothing is added to the name.
  const struct {
    const char* filter;
    const char* suffix;
  } suffixes[] = {
      {"Font (*.kft)", "kft"},         {"All files (*)", ""},
      {"GBA (*.gba)", "gba"},          {"Pictures (*.bmp *.png)", "bmp"},
      {"PNG pictures (*.png)", "png"}, {"Photoshop Palette / GBA Palette (*.act *.rgb)", "act"},
      {"GBA Palette (*.rgb)", "rgb"},  {"No patterns", ""},
  };
  for (const auto& s : suffixes)
    EXPECT_EQ(FileDialog::DefaultSuffix(s.filter), s.suffix) << s.filter;

  // Built directly rather than taken from the form, so this test needs no window.
  FileDialog dialog("SaveActDialog", FileDialog::Kind::Save,
                    {"Photoshop Palette (*.act)", "GBA Palette (*.rgb)", "All files (*)"}, false,
                    false);
  // A dot counts as an extension only in the last part of the path, and an extension already there
  // wins over the filter's. An empty path stays empty instead of turning into ".rgb".
  const struct {
    const char* filter;
    const char* path;
    const char* result;
  } names[] = {
      {"Photoshop Palette (*.act)", "/tmp/pal", "/tmp/pal.act"},
      {"GBA Palette (*.rgb)", "/tmp/pal", "/tmp/pal.rgb"},
      {"GBA Palette (*.rgb)", "/tmp/pal.act", "/tmp/pal.act"},        // has its own
      {"GBA Palette (*.rgb)", "/tmp/v1.2/pal", "/tmp/v1.2/pal.rgb"},  // a folder's dot
      {"GBA Palette (*.rgb)", "", ""},
      {"All files (*)", "/tmp/pal", "/tmp/pal"},
  };
  for (const auto& n : names) {
    // One dialog object serves all rows, so the filter must be set before each call or the row
    // would use the one left by the row before.
    dialog.SelectedFilter = n.filter;
    EXPECT_EQ(dialog.WithDefaultExt(n.path), n.result) << n.filter << " " << n.path;
  }
}

// The toolkit's dialog adds the extension itself when it asks about replacing
// a file, so its default suffix must follow the filter the user picks.
TEST_F(DialogsTest, TheToolkitsDefaultSuffixFollowsTheFilterChosen) {
  Open();
  const auto qt = form->Dialog("SaveActDialog")->MakeDialog(form.get());
  EXPECT_EQ(qt->defaultSuffix(), "act");
  // Emitting the signal stands in for the user's pick, so this covers the dialog's reaction to it
  // without showing the dialog. Going back to the first filter afterwards shows that the suffix
  // follows every change, not just the first.
  emit qt->filterSelected("GBA Palette (*.rgb)");
  EXPECT_EQ(qt->defaultSuffix(), "rgb");
  emit qt->filterSelected("Photoshop Palette (*.act)");
  EXPECT_EQ(qt->defaultSuffix(), "act");

  // A filter set before MakeDialog is the starting choice. No signal is emitted here, so the
  // suffix has to be right from the start.
  form->Dialog("SaveBmpDialog")->SelectedFilter = "PNG pictures (*.png)";
  const auto pictures = form->Dialog("SaveBmpDialog")->MakeDialog(form.get());
  EXPECT_EQ(pictures->selectedNameFilter(), "PNG pictures (*.png)");
  EXPECT_EQ(pictures->defaultSuffix(), "png");
}

TEST_F(DialogsTest, PictureDialogsShowThePreviewBesideTheFileList) {
  Open();
  // No bit count is set; the "8 bits per pixel" expected below is what a new Dib has by itself.
  Dib sheet;
  sheet.SetWidth(128);
  sheet.SetHeight(192);
  const std::string path = dir.file("sheet.bmp");
  sheet.SaveToFile(path);
  // Just the two signature bytes, so reading runs out of data in the header.
  WriteBytes(dir.file("broken.bmp"), {'B', 'M'});
  std::filesystem::create_directory(dir.file("folder"));

  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(form->Dialog(c.name), nullptr);
    FileDialog& dialog = *form->Dialog(c.name);
    // The preview belongs to the three dialogs that handle pictures; in the others even the widget
    // must be absent.
    const bool pictures = dialog.Name == "OpenBmpDialog" || dialog.Name == "SaveBmpDialog" ||
                          dialog.Name == "SaveAllDialog";
    EXPECT_EQ(dialog.PreviewPictures, pictures);
    const auto qt = dialog.MakeDialog(form.get());
    auto* preview = qt->findChild<PicturePreview*>();
    if (!pictures) {
      EXPECT_EQ(preview, nullptr);
      continue;
    }
    ASSERT_NE(preview, nullptr);
    // The layout and child widgets looked up below exist only in the toolkit's own dialog, not in
    // the platform's native one.
    EXPECT_TRUE(qt->testOption(QFileDialog::DontUseNativeDialog));
    // In the dialog's grid, in the file list's row, to its right.
    auto* grid = qobject_cast<QGridLayout*>(qt->layout());
    ASSERT_NE(grid, nullptr);
    auto* list = qt->findChild<QSplitter*>();
    ASSERT_NE(list, nullptr);
    int row, column, rows, columns, listRow, listColumn;
    ASSERT_GE(grid->indexOf(preview), 0);
    grid->getItemPosition(grid->indexOf(preview), &row, &column, &rows, &columns);
    // This call overwrites rows and columns, so from here on they are the span of the list. With
    // the list at column 0 spanning 3 columns, the preview must start at column 3 or later.
    grid->getItemPosition(grid->indexOf(list), &listRow, &listColumn, &rows, &columns);
    EXPECT_EQ(row, listRow);
    EXPECT_GE(column, listColumn + columns);

    // It follows the file the user moves to in the list.
    EXPECT_EQ(preview->InfoLabel()->text(), "");
    qt->setDirectory(QString::fromStdString(dir.path()));
    // The model and the view called "listView" are internals of the toolkit's dialog, so the
    // assertion below stops the test should either be gone.
    auto* model = qt->findChild<QFileSystemModel*>();
    auto* files = qt->findChild<QListView*>("listView");
    ASSERT_TRUE(model && files);
    // Moving the current index is what arrow keys or a click do in the list. The label is read
    // straight after, so the preview must have updated by the time setCurrentIndex returns.
    auto moveTo = [&](const std::string& file) {
      files->setCurrentIndex(model->index(QString::fromStdString(file)));
      return preview->InfoLabel()->text().toStdString();
    };
    EXPECT_EQ(moveTo(path), "128 x 192, 8 bits per pixel");
    // A picture that cannot be read puts its error in the label. The folder that follows must
    // clear that text again, so the order of these moves matters.
    EXPECT_EQ(moveTo(dir.file("broken.bmp")), "Stream read error");
    EXPECT_EQ(moveTo(dir.file("folder")), "");

    // A file chosen before is shown as the dialog opens.
    dialog.FileName = QString::fromStdString(path);
    // The file name must be set before the dialog is made, since the second dialog gets no move in
    // its list to trigger the preview.
    const auto again = dialog.MakeDialog(form.get());
    ASSERT_NE(again->findChild<PicturePreview*>(), nullptr);
    EXPECT_EQ(again->findChild<PicturePreview*>()->InfoLabel()->text(),
              "128 x 192, 8 bits per pixel");
  }
}

TEST(MessageBoxTest, EnterTakesTheDefaultAndEscapeCancelOrElseNo) {
  // The real box, answered with the keys a user presses.
  const struct {
    // Escape takes Cancel where the box has it, else No, and a lone Ok where it has neither. Enter
    // follows the default button, as the row with No as default shows.
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    Qt::Key key;
    QMessageBox::StandardButton chosen;
  } cases[] = {
      {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Qt::Key_Return, QMessageBox::Yes},
      {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Qt::Key_Escape, QMessageBox::No},
      {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Qt::Key_Return, QMessageBox::No},
      {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, Qt::Key_Escape,
       QMessageBox::Cancel},
      {QMessageBox::Ok, QMessageBox::NoButton, Qt::Key_Escape, QMessageBox::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.buttons.toInt()) + " key " + std::to_string(c.key));
    // Lets the key go out once, though the timer keeps firing until the box has closed.
    bool pressed = false;
    QTimer timer;
    // The timer repeats because the box may not be up at the first tick; activeModalWidget returns
    // null until it is.
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (QWidget* box = QApplication::activeModalWidget(); box && !pressed) {
        pressed = true;
        QTest::keyClick(box, c.key);
      }
    });
    // Must run before MessageDlg, which returns only when the box has closed; the timer fires
    // inside the box's own event loop.
    timer.start();
    EXPECT_EQ(MessageDlg(QStringLiteral("Restore them?"), QMessageBox::Question, c.buttons, nullptr,
                         c.defaultButton),
              c.chosen);
    // Shows that the answer came from a key sent to a real box, not from a call that returned
    // without showing one.
    EXPECT_TRUE(pressed);
  }
}

}  // namespace
}  // namespace kestrin::test
