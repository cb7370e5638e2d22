// Draws the editor's pictures (the kActionImageCount action images at 16 and 32 pixels and the
// window icon) and writes them as PNG files; the files in ui/icons/png are its output and are
// compiled in as resources.
//
//   kestrin_draw_icons <folder>                 writes every picture into <folder>
//   kestrin_draw_icons <folder> --sheet <file>  also writes an enlarged overview of them all
//   kestrin_draw_icons <folder> --ico <file>    also writes the window icon's PNG files, as they
//                                               are, into one Windows icon file (.ico)
//
// Every picture is pixel art: shapes are described in grid units (16 per side for the action
// images, 32 for the window icon) and sampled at pixel centres, so edges land on whole pixels and
// nothing is smeared. Each shape gets a 1-pixel outline of its own darker colour. The 32-pixel
// images are sampled afresh from the same shapes (with extra detail where room allows), not
// enlarged from the 16-pixel ones. Large window icons (64 and 128) are sampled 4 times finer and
// averaged down, with outlines grown to match.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/ByteOrder.h"
#include "ui/icons/Icons.h"

namespace {

// The palette. Each subject has a fill and a darker edge.
constexpr QRgb kPage = 0xFFFFFFFF;
constexpr QRgb kPageEdge = 0xFF6B7785;
constexpr QRgb kPageFold = 0xFFD5DDE6;
constexpr QRgb kText = 0xFFA9B4C1;
constexpr QRgb kArrow = 0xFF2E9E48;
constexpr QRgb kArrowEdge = 0xFF17622A;
constexpr QRgb kCross = 0xFFE2453A;
constexpr QRgb kCrossEdge = 0xFF972820;
constexpr QRgb kDisk = 0xFF3B6FC4;
constexpr QRgb kDiskEdge = 0xFF1F4282;
constexpr QRgb kMetal = 0xFFC9D2DC;
constexpr QRgb kMetalEdge = 0xFF56626F;
constexpr QRgb kFolderBack = 0xFFE0A132;
constexpr QRgb kFolderFront = 0xFFF8CD5E;
constexpr QRgb kFolderEdge = 0xFF9C6A17;
constexpr QRgb kBoard = 0xFFC08852;
constexpr QRgb kBoardEdge = 0xFF7B522A;
constexpr QRgb kFrameEdge = 0xFF4A5563;
constexpr QRgb kSky = 0xFF93D3F7;
constexpr QRgb kHill = 0xFF47AE4F;
constexpr QRgb kHillEdge = 0xFF25742C;
constexpr QRgb kSun = 0xFFFFC62E;
constexpr QRgb kTile = 0xFF2F3B4E;
constexpr QRgb kTileEdge = 0xFF19202B;
constexpr QRgb kCellOff = 0xFF3D4A60;
constexpr QRgb kCellOn = 0xFFF8CD5E;
constexpr QRgb kPencil = 0xFFF0A63A;
constexpr QRgb kPencilEdge = 0xFF8E5A12;
constexpr QRgb kWood = 0xFFF3D9AE;
constexpr QRgb kLeadTip = 0xFF65707E;
constexpr QRgb kEraser = 0xFFE9839C;
constexpr QRgb kEraserEdge = 0xFF9A3F57;
constexpr QRgb kPale = 0xFFF4F6F8;
constexpr QRgb kDots = 0xFF4F82D8;

using Path = QPainterPath;

Path Rect(double x0, double y0, double x1, double y1) {
  Path p;
  p.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
  return p;
}

Path Poly(std::initializer_list<QPointF> points) {
  Path p;
  p.addPolygon(QPolygonF(QList<QPointF>(points)));
  p.closeSubpath();
  return p;
}

Path Ellipse(double cx, double cy, double rx, double ry) {
  Path p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

Path RoundRect(double x0, double y0, double x1, double y1, double r) {
  Path p;
  p.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
  return p;
}

// A band from a (width wa) to b (width wb).
Path Band(QPointF a, QPointF b, double wa, double wb) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  const QPointF n(-d.y() / len, d.x() / len);
  return Poly({a + n * (wa / 2), b + n * (wb / 2), b - n * (wb / 2), a - n * (wa / 2)});
}

// A point given by its diagonal coordinates u = x - y and v = x + y. Shapes bounded by lines
// of half-integer u and v (in grid units at 16 pixels) step exactly one pixel per row.
QPointF Diag(double u, double v) {
  return QPointF((u + v) / 2, (v - u) / 2);
}

// The band of points with |u| < half and |v - v0| < reach, about the diagonal x = y (turned
// about the centre of a 16-unit square when `other` is set, i.e. along x + y = 16).
Path DiagonalBar(double half, double reach, bool other) {
  Path p = Poly({Diag(-half, 16 - reach), Diag(half, 16 - reach), Diag(half, 16 + reach),
                 Diag(-half, 16 + reach)});
  if (other) p = QTransform(-1, 0, 0, 1, 16, 0).map(p);
  return p;
}

// Pixel-art canvas of size x size pixels over a square of `units` grid units.
class Canvas {
 public:
  Canvas(int size, double units, int supersample = 1)
      : size_(size),
        ss_(supersample),
        side_(size * supersample),
        scale_(size * supersample / units),
        edge_(supersample * std::max(1, size / 32)),
        px_(static_cast<std::size_t>(side_) * side_, 0) {}

  int size() const { return size_; }
  // True when there is room for the finer details (32 pixels and up).
  bool big() const { return size_ >= 32; }
  // One output pixel in grid units.
  double px() const { return ss_ / scale_; }
  // A grid coordinate moved onto the nearest output pixel boundary.
  double Snap(double v) const { return std::round(v / px()) * px(); }

  // Fills the shape and gives it a 1-pixel outline.
  void Shape(const Path& p, QRgb fill, QRgb edge) {
    const auto m = Mask(p);
    const auto e = EdgeOf(m);
    for (std::size_t i = 0; i < m.size(); ++i)
      if (m[i]) px_[i] = e[i] ? edge : fill;
  }
  // Fills the shape without an outline.
  void Fill(const Path& p, QRgb c) {
    const auto m = Mask(p);
    for (std::size_t i = 0; i < m.size(); ++i)
      if (m[i]) px_[i] = c;
  }
  // Draws only the outline of the shape.
  void Edge(const Path& p, QRgb c) {
    const auto e = EdgeOf(Mask(p));
    for (std::size_t i = 0; i < e.size(); ++i)
      if (e[i]) px_[i] = c;
  }
  // Draws every other pixel of the outlines of the shapes. Along rows and columns the dots keep
  // step with the checkerboard, so the outlines of different shapes agree where they meet; on
  // diagonal runs (whose pixels all have the same colour on a checkerboard) every other column.
  void Dotted(std::initializer_list<Path> paths, QRgb c) {
    std::vector<char> e(px_.size(), 0);
    for (const Path& p : paths) {
      const auto one = EdgeOf(Mask(p));
      for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<char>(e[i] | one[i]);
    }
    auto on = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < side_ && y < side_ && e[Index(x, y)];
    };
    for (int y = 0; y < side_; ++y) {
      for (int x = 0; x < side_; ++x) {
        if (!on(x, y)) continue;
        const bool diagonal = !on(x - 1, y) && !on(x + 1, y) && !on(x, y - 1) && !on(x, y + 1);
        const int cx = x / ss_;
        const int cy = y / ss_;
        if (diagonal ? cx % 2 == 1 : (cx + cy) % 2 == 0) px_[Index(x, y)] = c;
      }
    }
  }
  // Makes the shape transparent.
  void Clear(const Path& p) { Fill(p, 0); }

  QImage Result() const {
    QImage out(size_, size_, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        double a = 0, r = 0, g = 0, b = 0;
        for (int sy = 0; sy < ss_; ++sy) {
          for (int sx = 0; sx < ss_; ++sx) {
            const QRgb c = px_[Index(x * ss_ + sx, y * ss_ + sy)];
            const double ca = qAlpha(c) / 255.0;
            a += ca;
            r += qRed(c) * ca;
            g += qGreen(c) * ca;
            b += qBlue(c) * ca;
          }
        }
        const double n = ss_ * ss_;
        out.setPixel(
            x, y,
            qRgba(static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
                  static_cast<int>(std::lround(b / n)),
                  static_cast<int>(std::lround(a / n * 255))));
      }
    }
    return out.convertToFormat(QImage::Format_ARGB32);
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(side_) +
           static_cast<std::size_t>(x);
  }

  // The pixels whose centres lie inside the shape. The tiny offset keeps centres that fall
  // exactly on an edge from being decided by rounding noise.
  std::vector<char> Mask(const Path& p) const {
    std::vector<char> m(px_.size(), 0);
    const QRectF box = p.boundingRect();
    for (int y = 0; y < side_; ++y) {
      const double dy = (y + 0.5 + 1e-4) / scale_;
      if (dy < box.top() || dy > box.bottom()) continue;
      for (int x = 0; x < side_; ++x) {
        const double dx = (x + 0.5 + 1e-4) / scale_;
        if (dx < box.left() || dx > box.right()) continue;
        m[Index(x, y)] = p.contains(QPointF(dx, dy)) ? 1 : 0;
      }
    }
    return m;
  }

  // The pixels of the mask within the outline width of a pixel outside it.
  std::vector<char> EdgeOf(const std::vector<char>& m) const {
    std::vector<char> e(m.size(), 0);
    const int w = edge_;
    for (int y = 0; y < side_; ++y) {
      for (int x = 0; x < side_; ++x) {
        if (!m[Index(x, y)]) continue;
        bool edge = false;
        for (int dy = -w; dy <= w && !edge; ++dy) {
          for (int dx = -w; dx <= w && !edge; ++dx) {
            if (dx * dx + dy * dy > w * w) continue;
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= side_ || ny >= side_ || !m[Index(nx, ny)]) edge = true;
          }
        }
        e[Index(x, y)] = edge ? 1 : 0;
      }
    }
    return e;
  }

  int size_;
  int ss_;
  int side_;
  double scale_;
  int edge_;
  std::vector<QRgb> px_;
};

// ---------------------------------------------------------------------------------------------
// The pieces the pictures are made of. Boxes are in grid units.

// A sheet of paper with a folded corner, optionally with lines of text.
void Page(Canvas& c, double x0, double y0, double x1, double y1, bool text) {
  const double p = c.px();
  const double f = c.Snap(std::min(x1 - x0, y1 - y0) * 0.36);
  c.Shape(Poly({{x0, y0}, {x1 - f, y0}, {x1, y0 + f}, {x1, y1}, {x0, y1}}), kPage, kPageEdge);
  c.Shape(Poly({{x1 - f, y0}, {x1 - f, y0 + f}, {x1, y0 + f}}), kPageFold, kPageEdge);
  if (!text) return;
  const double step = c.big() ? 3 * p : 2 * p;
  int row = 0;
  for (double y = y0 + 3 * p; y + 3 * p <= y1 + 1e-9; y += step, ++row) {
    const double right = y < y0 + f + p ? x1 - f - 2 * p : x1 - 2 * p;
    // Ragged right margin, like set text.
    const double shorten = (row % 3 == 2) ? c.Snap((x1 - x0) * 0.25) : 0;
    c.Fill(Rect(x0 + 2 * p, y, right - shorten, y + p), kText);
  }
}

// A framed picture: sky, sun and green hills.
void Picture(Canvas& c, double x0, double y0, double x1, double y1) {
  const double p = c.px();
  const double w = x1 - x0;
  const double h = y1 - y0;
  const Path frame = Rect(x0, y0, x1, y1);
  c.Shape(frame, kSky, kFrameEdge);
  if (c.big()) {
    c.Shape(Ellipse(x1 - w * 0.3, y0 + h * 0.32, w * 0.12, w * 0.12), kSun, 0xFFD99A0B);
  } else {
    const double sx = c.Snap(x1 - w * 0.36);
    const double sy = y0 + 2 * p;
    c.Fill(Rect(sx, sy, sx + 2 * p, sy + 2 * p), kSun);
  }
  const Path hills = Poly({{x0 - 1, y1 - h * 0.22},
                           {x0 + w * 0.34, y0 + h * 0.38},
                           {x0 + w * 0.62, y1 - h * 0.3},
                           {x0 + w * 0.78, y0 + h * 0.58},
                           {x1 + 1, y1 - h * 0.12},
                           {x1 + 1, y1 + 1},
                           {x0 - 1, y1 + 1}})
                         .intersected(frame);
  c.Shape(hills, kHill, kHillEdge);
  c.Edge(frame, kFrameEdge);
}

// A 3.5-inch floppy disk: shutter at the top, label at the bottom.
void Floppy(Canvas& c, double x0, double y0, double x1, double y1, bool dotted) {
  const double p = c.px();
  const double w = x1 - x0;
  const double h = y1 - y0;
  const double cut = c.Snap(w * 0.15);
  const Path body = Poly({{x0, y0}, {x1 - cut, y0}, {x1, y0 + cut}, {x1, y1}, {x0, y1}});
  const double sx0 = c.Snap(x0 + w * 0.22);
  const double sx1 = c.Snap(x1 - w * 0.22);
  const double sy1 = c.Snap(y0 + h * 0.38);
  const Path shutter = Rect(sx0, y0, sx1, sy1);
  const double hx0 = c.Snap(sx0 + (sx1 - sx0) * 0.55);
  const double hx1 = c.Snap(hx0 + (sx1 - sx0) * 0.25);
  const Path hole = Rect(hx0, y0 + p, hx1, sy1 - p);
  const double lx0 = c.Snap(x0 + w * 0.14);
  const double lx1 = c.Snap(x1 - w * 0.14);
  const double ly0 = c.Snap(y0 + h * 0.5);
  const Path label = Rect(lx0, ly0, lx1, y1);
  if (dotted) {
    // At 16 pixels the label's dots would run into the others; the shutter is enough there.
    if (c.big()) {
      c.Dotted({body, shutter, label}, kDots);
    } else {
      c.Dotted({body, shutter}, kDots);
    }
    return;
  }
  c.Shape(body, kDisk, kDiskEdge);
  c.Shape(shutter, kMetal, kDiskEdge);
  c.Fill(hole, kDiskEdge);
  c.Shape(label, kPale, kDiskEdge);
  const double step = c.big() ? 3 * p : 2 * p;
  for (double y = ly0 + 2 * p; y + 2 * p <= y1 + 1e-9; y += step)
    c.Fill(Rect(lx0 + 2 * p, y, lx1 - 2 * p, y + p), kText);
}

// An open folder: the back with its tab, and the front flap tilted open.
void Folder(Canvas& c, double x0, double y0, double x1, double y1) {
  const double w = x1 - x0;
  const double h = y1 - y0;
  const double tab = c.Snap(w * 0.36);
  const double t = c.Snap(h * 0.17);
  const double bx1 = c.Snap(x1 - w * 0.1);
  c.Shape(
      Poly({{x0, y0}, {x0 + tab, y0}, {x0 + tab + t, y0 + t}, {bx1, y0 + t}, {bx1, y1}, {x0, y1}}),
      kFolderBack, kFolderEdge);
  const double fy = c.Snap(y0 + h * 0.42);
  const double slant = c.Snap(w * 0.2);
  c.Shape(Poly({{x0 + slant, fy}, {x1, fy}, {x1 - slant, y1}, {x0, y1}}), kFolderFront,
          kFolderEdge);
}

// A clipboard holding a page or a picture.
void Clipboard(Canvas& c, bool picture) {
  const double p = c.px();
  c.Shape(RoundRect(2, 2, 14, 16, 1.5), kBoard, kBoardEdge);
  if (picture) {
    Picture(c, 4, 5, 12, 14);
  } else {
    Page(c, 4, 5, 12, 15, true);
  }
  // The clip.
  if (c.big()) {
    c.Shape(RoundRect(6.5, 0.5, 9.5, 3, 1), kMetal, kMetalEdge);
    c.Shape(RoundRect(4.5, 2, 11.5, 5, 0.75), kMetal, kMetalEdge);
    c.Fill(Rect(7.5, 1.5, 8.5, 2), kMetalEdge);
  } else {
    c.Shape(Rect(5, 1, 11, 4), kMetal, kMetalEdge);
    c.Fill(Rect(7, 1, 9, 1 + p), 0);
  }
}

// The outline of the arrow pointing up (the others are this one turned).
Path ArrowUp() {
  return Poly({{8, 0.5}, {14.5, 7}, {11, 7}, {11, 15}, {5, 15}, {5, 7}, {1.5, 7}});
}

Path ArrowUpDown() {
  return Poly({{8, 0.5},
               {13.5, 6},
               {10, 6},
               {10, 10},
               {13.5, 10},
               {8, 15.5},
               {2.5, 10},
               {6, 10},
               {6, 6},
               {2.5, 6}});
}

// An arrow coming up from below that turns to the left: the head points left at the top.
Path ArrowTurnLeft() {
  const Path head = Poly({{0.5, 6}, {6, 0.5}, {6, 11.5}});
  const Path shaft = Rect(5.5, 4, 9, 8);
  const QPointF centre(9, 10);
  const Path bend = Ellipse(centre.x(), centre.y(), 6, 6)
                        .subtracted(Ellipse(centre.x(), centre.y(), 2, 2))
                        .intersected(Rect(9, 0, 16, 10));
  const Path rise = Rect(11, 9.9, 15, 15);
  return head.united(shaft).united(bend).united(rise);
}

// An arrow that turns back on itself to the left: the head points left at the top, and the shaft
// runs right, round a half circle, and back to the left below the head. The head's sides lie on
// lines of half-integer x + y and x - y, so they step one pixel a row like the other arrows'; it
// is smaller than theirs to leave the hole inside the turn open to the left.
Path ArrowTurnBackLeft() {
  const Path head = Poly({{0.5, 5}, {5, 0.5}, {5, 9.5}});
  const QPointF centre(9, 9.5);
  const Path top = Rect(4.5, 3, centre.x() + 0.1, 7);
  const Path bend = Ellipse(centre.x(), centre.y(), 6.5, 6.5)
                        .subtracted(Ellipse(centre.x(), centre.y(), 2.5, 2.5))
                        .intersected(Rect(centre.x(), 0, 16, 16));
  const Path bottom = Rect(4, 12, centre.x() + 0.1, 16);
  return head.united(top).united(bend).united(bottom);
}

QImage Turned(const QImage& img, int degrees) {
  return img.transformed(QTransform().rotate(degrees));
}

// Scissors, blades up, handles down.
void Scissors(Canvas& c) {
  const bool big = c.big();
  // Rings.
  // The finger rings are too thin for an outline; they are plain red.
  auto ring = [&](double cx, double cy) {
    const double r = big ? 3.1 : 3.0;
    const double hole = big ? 1.4 : 1.3;
    c.Fill(Ellipse(cx, cy, r, r).subtracted(Ellipse(cx, cy, hole, hole)), kCross);
  };
  const QPointF pivot(8, 8);
  ring(4, 12.5);
  c.Shape(Band({4.9, 10.4}, {12.5, 0.5}, 2.6, 0.8), kMetal, kMetalEdge);
  ring(12, 12.5);
  c.Shape(Band({11.1, 10.4}, {3.5, 0.5}, 2.6, 0.8), kMetal, kMetalEdge);
  if (big) {
    c.Shape(Ellipse(pivot.x(), pivot.y() - 0.95, 0.9, 0.9), kMetalEdge, kMetalEdge);
  } else {
    c.Fill(Rect(7, 6, 9, 8), kMetalEdge);
  }
}

QImage DrawAction(int index, int size) {
  Canvas c(size, 16);
  switch (index) {
    case 0:  // A blank page.
      Page(c, 3, 1, 13, 15, false);
      break;
    case 1:    // Arrow up.
    case 2:    // Arrow down.
    case 8:    // Arrow left.
    case 9: {  // Arrow right.
      c.Shape(ArrowUp(), kArrow, kArrowEdge);
      const int turn = index == 1 ? 0 : index == 2 ? 180 : index == 8 ? 270 : 90;
      return Turned(c.Result(), turn);
    }
    case 3: {  // A cross.
      c.Shape(DiagonalBar(2.5, 10.5, false).united(DiagonalBar(2.5, 10.5, true)), kCross,
              kCrossEdge);
      break;
    }
    case 4:  // A floppy disk.
      Floppy(c, 1, 1, 15, 15, false);
      break;
    case 5:  // An open folder.
      Folder(c, 0, 2, 16, 14);
      break;
    case 6:  // A floppy disk in dotted outline.
      Floppy(c, 1, 1, 15, 15, true);
      break;
    case 7:  // A floppy disk with a picture.
      Floppy(c, 0, 0, 12, 12, false);
      c.Clear(Rect(6, 7, 16, 16));
      Picture(c, 7, 8, 16, 16);
      break;
    case 10:  // An open folder with a picture.
      Folder(c, 0, 1, 13, 11);
      c.Clear(Rect(6, 7, 16, 16));
      Picture(c, 7, 8, 16, 16);
      break;
    case 11:  // Double arrow, up and down.
    case 12:  // Double arrow, left and right.
      c.Shape(ArrowUpDown(), kArrow, kArrowEdge);
      return index == 11 ? c.Result() : Turned(c.Result(), 90);
    case 13:  // Scissors.
      Scissors(c);
      break;
    case 14:  // Two pages.
      Page(c, 1, 0, 10, 11, true);
      Page(c, 6, 5, 15, 16, true);
      break;
    case 15:  // A clipboard with a page.
      Clipboard(c, false);
      break;
    case 16:  // Arrow turning left.
    case 17:  // Arrow turning right.
      c.Shape(ArrowTurnLeft(), kArrow, kArrowEdge);
      return index == 16 ? c.Result() : c.Result().mirrored(true, false);
    case 18:  // A clipboard with a picture.
      Clipboard(c, true);
      break;
    case 19:  // Two pictures.
      Picture(c, 0, 1, 11, 10);
      c.Clear(Rect(4, 5, 16, 16));
      Picture(c, 5, 6, 16, 15);
      break;
    case 20:  // Undo: an arrow turning back to the left.
    case 21:  // Redo: the same, turning back to the right.
      c.Shape(ArrowTurnBackLeft(), kArrow, kArrowEdge);
      return index == 20 ? c.Result() : c.Result().mirrored(true, false);
    default:
      break;
  }
  return c.Result();
}

// The window icon: a big pixel "A" on a dark tile of grid cells, with a pencil.
QImage DrawWindowIcon(int size) {
  Canvas c(size, 32, size > 32 ? 4 : 1);
  c.Shape(RoundRect(1, 1, 31, 31, 5), kTile, kTileEdge);
  static const char* const kGlyph[] = {
      ".###....",  //
      "#...#...",  //
      "#...#...",  //
      "#####...",  //
      "#...#...",  //
      "#...#...",  //
      "#...#...",  //
      "........",  //
  };
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const double x = 4 + col * 3;
      const double y = 4 + row * 3;
      c.Fill(Rect(x, y, x + 2, y + 2), kGlyph[row][col] == '#' ? kCellOn : kCellOff);
    }
  }
  // The pencil, lying across the lower right corner with its tip down to the left. Its sides are
  // the diagonals v = x + y = 42.5 and 48.5, so they step one pixel a row at 32 pixels.
  const double v0 = 45.5;
  const double half = 3;
  auto section = [&](double u0, double u1) {
    return Poly(
        {Diag(u0, v0 - half), Diag(u1, v0 - half), Diag(u1, v0 + half), Diag(u0, v0 + half)});
  };
  const double tip = -15.5;
  const double wood = -8.5;
  c.Shape(section(wood, 4.5), kPencil, kPencilEdge);
  c.Shape(section(4.5, 6.5), kMetal, kMetalEdge);
  c.Shape(section(6.5, 10.5), kEraser, kEraserEdge);
  // The sharpened wood is too small for an outline at 32 pixels; it shows light on the tile.
  c.Fill(Poly({Diag(tip, v0), Diag(wood, v0 - half), Diag(wood, v0 + half)}), kWood);
  c.Fill(Poly({Diag(tip, v0), Diag(tip + 3.5, v0 - 1.5), Diag(tip + 3.5, v0 + 1.5)}), kLeadTip);
  return c.Result();
}

// An overview: every picture at 16 and at 32 pixels, enlarged 4 times, on a light and on a dark
// background (ten pictures a row), then the window icon at its sizes, as it is and enlarged.
QImage ContactSheet(const std::vector<QImage>& small, const std::vector<QImage>& large,
                    const std::vector<QImage>& window) {
  constexpr int kZoom = 4;
  constexpr int kCell = 32 * kZoom + 16;
  constexpr int kPerRow = 10;
  const int n = static_cast<int>(small.size());
  const int groups = (n + kPerRow - 1) / kPerRow;
  const int windowHeight = 2 * (128 + 24);
  QImage sheet(kPerRow * kCell + 16, groups * 4 * kCell + windowHeight + 16, QImage::Format_ARGB32);
  const QColor backs[2] = {QColor(0xF0, 0xF0, 0xF0), QColor(0x2A, 0x2D, 0x33)};
  sheet.fill(backs[0]);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  auto put = [&](const QImage& img, int col, int row, const QColor& back) {
    const QRect cell(8 + col * kCell, 8 + row * kCell, kCell, kCell);
    painter.fillRect(cell, back);
    const int side = img.width() * kZoom;
    painter.drawImage(QRect(cell.x() + 8, cell.y() + 8, side, side), img);
  };
  for (int i = 0; i < n; ++i) {
    const int col = i % kPerRow;
    const int group = i / kPerRow;
    for (int b = 0; b < 2; ++b) {
      put(small[static_cast<std::size_t>(i)], col, group * 4 + b * 2, backs[b]);
      put(large[static_cast<std::size_t>(i)], col, group * 4 + b * 2 + 1, backs[b]);
    }
  }
  for (int b = 0; b < 2; ++b) {
    const int y = 8 + groups * 4 * kCell + b * (128 + 24);
    painter.fillRect(QRect(0, y, sheet.width(), 128 + 24), backs[b]);
    int x = 8;
    for (const QImage& img : window) {
      painter.drawImage(QPoint(x, y + 12), img);
      x += img.width() + 16;
    }
    const QImage& first = window.front();
    painter.drawImage(QRect(x, y + 12, first.width() * kZoom, first.height() * kZoom), first);
  }
  painter.end();
  return sheet;
}

// A Windows icon file holding the PNG files as they are, one entry a size: the header, a
// directory of 16 bytes an entry, then the files, all numbers little-endian.
QByteArray IconFile(const std::vector<std::pair<int, QByteArray>>& pngs) {
  QByteArray out;
  auto put = [&out](unsigned value, int bytes) { kestrin::AppendLittleEndian(out, value, bytes); };
  put(0, 2);  // reserved
  put(1, 2);  // an icon, not a cursor
  put(static_cast<unsigned>(pngs.size()), 2);
  unsigned offset = 6 + 16 * static_cast<unsigned>(pngs.size());
  for (const auto& [size, png] : pngs) {
    put(size >= 256 ? 0 : static_cast<unsigned>(size), 1);  // 0 stands for 256
    put(size >= 256 ? 0 : static_cast<unsigned>(size), 1);
    put(0, 1);   // no colour table
    put(0, 1);   // reserved
    put(1, 2);   // planes
    put(32, 2);  // bits a pixel
    put(static_cast<unsigned>(png.size()), 4);
    put(offset, 4);
    offset += static_cast<unsigned>(png.size());
  }
  for (const auto& entry : pngs) out.append(entry.second);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QString sheet, ico;
  bool usage = argc < 2 || argc % 2 != 0;
  for (int i = 2; !usage && i + 1 < argc; i += 2) {
    const QString option = QString::fromUtf8(argv[i]);
    if (option == "--sheet")
      sheet = QString::fromUtf8(argv[i + 1]);
    else if (option == "--ico")
      ico = QString::fromUtf8(argv[i + 1]);
    else
      usage = true;
  }
  if (usage) {
    std::fprintf(stderr, "usage: %s <folder> [--sheet <file>] [--ico <file>]\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromUtf8(argv[1]));
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  std::vector<QImage> small;
  std::vector<QImage> large;
  for (int i = 0; i < kestrin::kActionImageCount; ++i) {
    for (int size : {16, 32}) {
      QImage img = DrawAction(i, size);
      const QString name = QString("action-%1-%2.png").arg(i, 2, 10, QChar('0')).arg(size);
      if (!img.save(dir.filePath(name), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
        return 1;
      }
      (size == 16 ? small : large).push_back(img);
    }
  }
  std::vector<QImage> window;
  for (int size : {32, 64, 128}) {
    QImage img = DrawWindowIcon(size);
    const QString name = QString("kestrin-%1.png").arg(size);
    if (!img.save(dir.filePath(name), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
      return 1;
    }
    window.push_back(img);
  }
  if (!sheet.isEmpty() && !ContactSheet(small, large, window).save(sheet, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet));
    return 1;
  }
  if (!ico.isEmpty()) {
    // The files just written, byte for byte, so that the icon cannot drift from them.
    std::vector<std::pair<int, QByteArray>> pngs;
    for (int size : {32, 64, 128}) {
      QFile png(dir.filePath(QString("kestrin-%1.png").arg(size)));
      if (!png.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(png.fileName()));
        return 1;
      }
      pngs.emplace_back(size, png.readAll());
    }
    QFile out(ico);
    const QByteArray bytes = IconFile(pngs);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(ico));
      return 1;
    }
  }
  return 0;
}
