/* The test ROM: a black screen for a moment, then a text box whose message is
   printed one char every two frames in the first font of the ROM, as the
   built-in game keeps its fonts; after the first box it waits for the A key
   and prints the second. Mode 3: one 15-bit colour a pixel. */
#include <stdint.h>

#define REG_DISPCNT (*(volatile uint16_t*)0x04000000)
#define REG_VCOUNT (*(volatile uint16_t*)0x04000006)
#define REG_KEYINPUT (*(volatile uint16_t*)0x04000130)
#define VRAM ((volatile uint16_t*)0x06000000)

#define SCREEN_WIDTH 240
#define KEY_A 1

/* The first font: a table of 4-bit widths, two chars a byte (the even char
   in the low nibble), then 256 glyphs of 24 bytes. */
#define FONT_WIDTHS ((const uint8_t*)0x0851B018)
#define FONT_GLYPHS ((const uint8_t*)0x0851B098)
#define GLYPH_BYTES 24

#define BLANK_FRAMES 30
#define BOX_X 8
#define BOX_Y 104
#define BOX_WIDTH 224
#define BOX_HEIGHT 44
#define TEXT_X 16
#define TEXT_Y 110
#define LINE_HEIGHT 16

#define RGB(r, g, b) ((uint16_t)((r) | (g) << 5 | (b) << 10))
#define BOX_FILL RGB(2, 4, 12)
#define BOX_BORDER RGB(31, 31, 31)

/* Pixel values 1 to 3; 0 leaves the box as it is. */
static const uint16_t kInk[4] = {BOX_FILL, RGB(31, 31, 31), RGB(16, 16, 20), RGB(31, 26, 4)};

/* '\n' starts the second line, '\f' waits for A and starts a new box. */
static const char kMessage[] = "Kestrin test ROM\nHello, GBA world!\f"
                               "A was pressed:\nthe second box.";

static void WaitFrame(void) {
  while (REG_VCOUNT >= 160) {
  }
  while (REG_VCOUNT < 160) {
  }
}

static void Fill(int x, int y, int width, int height, uint16_t colour) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) VRAM[row * SCREEN_WIDTH + column] = colour;
}

static void DrawBox(void) {
  Fill(BOX_X, BOX_Y, BOX_WIDTH, BOX_HEIGHT, BOX_BORDER);
  Fill(BOX_X + 1, BOX_Y + 1, BOX_WIDTH - 2, BOX_HEIGHT - 2, BOX_FILL);
}

static int Width(unsigned code) {
  return (FONT_WIDTHS[code >> 1] >> ((code & 1) * 4)) & 15;
}

/* Three bands of four rows: four bytes of the values' low bits, four of the
   high bits; byte p holds column 2p in its low nibble and 2p + 1 in its high
   one, bit r for row r of the band. */
static void DrawChar(unsigned code, int x, int y) {
  const uint8_t* glyph = FONT_GLYPHS + GLYPH_BYTES * code;
  for (int band = 0; band < 3; ++band)
    for (int p = 0; p < 4; ++p) {
      const unsigned low = glyph[8 * band + p], high = glyph[8 * band + 4 + p];
      for (int r = 0; r < 4; ++r)
        for (int half = 0; half < 2; ++half) {
          const int bit = r + 4 * half;
          const unsigned value = ((low >> bit) & 1) | ((high >> bit) & 1) << 1;
          const int column = x + 2 * p + half;
          if (value && column < SCREEN_WIDTH)
            VRAM[(y + 4 * band + r) * SCREEN_WIDTH + column] = kInk[value];
        }
    }
}

int main(void) {
  REG_DISPCNT = 3 | 1 << 10; /* mode 3, background 2 */
  for (int i = 0; i < BLANK_FRAMES; ++i) WaitFrame();
  DrawBox();
  int x = TEXT_X, y = TEXT_Y;
  for (const char* c = kMessage; *c; ++c) {
    if (*c == '\n') {
      x = TEXT_X;
      y += LINE_HEIGHT;
      continue;
    }
    if (*c == '\f') {
      while (REG_KEYINPUT & KEY_A) WaitFrame();
      DrawBox();
      x = TEXT_X;
      y = TEXT_Y;
      continue;
    }
    const unsigned code = (unsigned char)*c;
    DrawChar(code, x, y);
    x += Width(code);
    WaitFrame();
    WaitFrame();
  }
  for (;;) WaitFrame();
}
