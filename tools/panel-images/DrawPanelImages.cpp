// Draws the images of the timeline panel (badges, clip-edge marks, stripes, markers, digits,
// keyframes, the transition icon and the music-item patterns) with Cairo and writes them as PNG
// files into the folder given as the only argument.
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// Paints small images from fixed coordinates and colours, each through one call of Draw. Draw
// supplies a fresh, fully transparent surface, hands its Cairo context to a paint callback and
// writes the result, so no path, colour or line width carries over from one image to the next. The
// shape functions are shared by images that differ only in colour, direction or state. Colours are
// given as 0 to 255 and converted in Set. A failed write is counted and the remaining images are
// still drawn; main turns the count into the exit code.
struct Rgb {
    double r, g, b;
};

// Raised by Draw for each image it cannot write and read once, at the end of main.
int gFailures = 0;

// The callback runs before Draw returns, so callers may capture locals and loop variables by
// reference and pass the c_str() of a local name. The folder must already exist. Cairo keeps an
// error inside the surface, so a surface that could not be created also ends up as a failed write.
void Draw(const std::string& folder, const char* name, int width, int height, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    const std::string path = folder + "/" + name;
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++gFailures;
    }
    cairo_surface_destroy(surface);
}

// Cairo wants components from 0 to 1, so 255 becomes 1.0 and 51 becomes 0.2. The alpha is in
// Cairo's range already and is not scaled.
void Set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, a); }

// A right triangle in a corner: the mark of a clip edge that has no more media.
void Corner(cairo_t* cr, int size, bool left, Rgb fill, Rgb edge) {
    // Without antialiasing the slanted side stays a hard staircase of full pixels instead of
    // blending into the background.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // With size 7 the left mark has its right angle at (0, 0) and the right mark at (7, 0). The
    // callers use an 8-pixel tile, which leaves room for the outline beyond the path.
    if (left) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, size, 0);
        cairo_line_to(cr, 0, size);
    } else {
        cairo_move_to(cr, size, 0);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, size, size);
    }
    cairo_close_path(cr);
    Set(cr, fill);
    // The path has to survive the fill, because the stroke below outlines the same triangle; a
    // plain cairo_fill would clear it.
    cairo_fill_preserve(cr);
    Set(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Paints the tile in the first colour and lays bands of the second over it. The size should be a
// multiple of 4: the step is size / 2 and the band width size / 4, both in whole numbers, and a
// step of 0 would never end the loop.
void Stripes(cairo_t* cr, int size, Rgb a, Rgb b) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Set(cr, a);
    cairo_paint(cr);
    Set(cr, b);
    // Diagonal bands that continue across tile edges.
    for (int k = -size; k < 2 * size; k += size / 2) {
        // Each band moves left by a full tile width on its way down, so its lower end meets a band
        // at the top of the next tile. For size 16, k runs -16, -8, 0, 8, 16, 24 with bands 4
        // wide; the one at k = 16 starts outside on the right and comes in to cover 0 to 4 at the
        // bottom.
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k + size / 4, 0);
        cairo_line_to(cr, k + size / 4 - size, size);
        cairo_line_to(cr, k - size, size);
        cairo_close_path(cr);
    }
    // One fill paints all the bands, which were gathered as closed parts of a single path.
    cairo_fill(cr);
}

// For size 9 the corners are (4.5, 0.5), (8.5, 4.5), (4.5, 8.5) and (0.5, 4.5). The half-pixel
// inset keeps the outline from being cut along its middle at the tile's edge.
void Diamond(cairo_t* cr, int size, Rgb fill, Rgb edge) {
    const double h = size / 2.0;
    cairo_move_to(cr, h, 0.5);
    cairo_line_to(cr, size - 0.5, h);
    cairo_line_to(cr, h, size - 0.5);
    cairo_line_to(cr, 0.5, h);
    cairo_close_path(cr);
    Set(cr, fill);
    cairo_fill_preserve(cr);
    Set(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A flat top, straight sides and a point at the bottom centre. The sides use the whole-number w /
// 2 and the tip the exact half: at 7 × 10 the sides end at y = 7 and the tip is at (3.5, 10).
void Marker(cairo_t* cr, int w, int h, Rgb fill) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h - w / 2);
    cairo_line_to(cr, w / 2.0, h);
    cairo_line_to(cr, 0, h - w / 2);
    cairo_close_path(cr);
    Set(cr, fill);
    cairo_fill(cr);
}

// Seven-segment digits on a 5 × 7 grid.
void Digit(cairo_t* cr, int d) {
    static const unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The index is not checked, so d must be from 0 to 9.
    const unsigned char s = kSegments[d];
    // Only adds a rectangle to the path; nothing is visible until the fill at the end.
    auto bar = [&](int x, int y, int w, int h) { cairo_rectangle(cr, x, y, w, h); };
    // Each of the low seven bits switches one bar. The upright bars are 4 high and share row 3, so
    // an upper and a lower one together fill all 7 rows. Bars that overlap run in the same
    // direction and stay filled under Cairo's default winding rule.
    if (s & 0x01) bar(0, 0, 5, 1);
    if (s & 0x02) bar(4, 0, 1, 4);
    if (s & 0x04) bar(4, 3, 1, 4);
    if (s & 0x08) bar(0, 6, 5, 1);
    if (s & 0x10) bar(0, 3, 1, 4);
    if (s & 0x20) bar(0, 0, 1, 4);
    if (s & 0x40) bar(0, 3, 5, 1);
    cairo_fill(cr);
}

// The symbols of the track header buttons.
enum class Symbol { kSpeaker, kMic, kNote, kFilm, kRecord, kSolo };

// Draws around the centre (cx, cy) with fixed offsets, so the symbol does not scale with the
// button. One ink serves fills and strokes. The line width is left changed, and a caller that
// strokes afterwards must set its own.
void DrawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, Rgb ink) {
    Set(cr, ink);
    cairo_set_line_width(cr, 1.2);
    switch (symbol) {
        case Symbol::kSpeaker:
            cairo_rectangle(cr, cx - 5, cy - 2, 3, 4);
            cairo_fill(cr);
            cairo_move_to(cr, cx - 2, cy - 2);
            cairo_line_to(cr, cx + 1, cy - 5);
            cairo_line_to(cr, cx + 1, cy + 5);
            cairo_line_to(cr, cx - 2, cy + 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            // The fill before has emptied the path, so the arc starts on its own with no line
            // leading to it. Angle 0 points right, so -0.7 to 0.7 radians bulges away from the
            // speaker.
            cairo_arc(cr, cx + 1, cy, 4, -0.7, 0.7);
            cairo_stroke(cr);
            break;
        case Symbol::kMic:
            cairo_rectangle(cr, cx - 1.5, cy - 5, 3, 6);
            cairo_fill(cr);
            // Y grows downwards in Cairo, so 0 to pi passes through the bottom and makes a cradle
            // under the microphone.
            cairo_arc(cr, cx, cy, 3.5, 0, M_PI);
            cairo_stroke(cr);
            cairo_move_to(cr, cx, cy + 3.5);
            cairo_line_to(cr, cx, cy + 5.5);
            cairo_stroke(cr);
            break;
        case Symbol::kNote:
            cairo_arc(cr, cx - 2, cy + 3, 2, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_rectangle(cr, cx - 0.5, cy - 5, 1.2, 8);
            cairo_fill(cr);
            cairo_move_to(cr, cx + 0.5, cy - 5);
            cairo_line_to(cr, cx + 4, cy - 3);
            cairo_stroke(cr);
            break;
        case Symbol::kFilm:
            cairo_rectangle(cr, cx - 6.5, cy - 4.5, 13, 9);
            cairo_stroke(cr);
            for (int i = 0; i < 4; ++i) {
                // The holes start at -5, -2, 1 and 4 from the centre, and the last ends at 5.5,
                // inside the frame's 6.5. The second row mirrors the first: -3.5 to -2.3 above,
                // 2.3 to 3.5 below.
                cairo_rectangle(cr, cx - 5 + 3 * i, cy - 3.5, 1.5, 1.2);
                cairo_rectangle(cr, cx - 5 + 3 * i, cy + 2.3, 1.5, 1.2);
            }
            cairo_fill(cr);
            break;
        case Symbol::kRecord:
            cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case Symbol::kSolo:
            cairo_set_line_width(cr, 1.6);
            cairo_arc(cr, cx, cy - 2, 2.5, M_PI * 0.1, M_PI * 1.5);
            cairo_arc_negative(cr, cx, cy + 2.5, 2.5, -M_PI * 0.5, M_PI * 0.9);
            cairo_stroke(cr);
            break;
    }
}

// A header button, 23 × 15: a face in one of three states and a symbol, struck out when off.
void HeaderButton(cairo_t* cr, int w, int h, Symbol symbol, int state, bool struck) {
    // Indexed by state: 0 normal, 1 under the pointer, 2 on. Other values would read past the
    // array.
    const Rgb faces[3] = {Rgb{62, 62, 62}, Rgb{88, 88, 88}, Rgb{190, 110, 40}};
    // A 1-pixel line is centred on its path, so coordinates ending in .5 make it cover whole
    // pixels. For a width of 23 the sides lie at 0.5 and 22.5, the middles of the first and last
    // columns.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    Set(cr, faces[state]);
    cairo_fill_preserve(cr);
    Set(cr, Rgb{30, 30, 30});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Only the state under the pointer brightens the ink; a struck symbol is grey in every state.
    const Rgb ink = state == 1 ? Rgb{250, 250, 250} : Rgb{215, 215, 215};
    DrawSymbol(cr, symbol, w / 2.0, h / 2.0, struck ? Rgb{140, 140, 140} : ink);
    // Comes after the symbol so that the slash lies on top. On a 23 × 15 button it runs from (5.5,
    // 12.5) up to (17.5, 2.5).
    if (struck) {
        Set(cr, Rgb{235, 70, 60});
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, w / 2.0 - 6, h - 2.5);
        cairo_line_to(cr, w / 2.0 + 6, 2.5);
        cairo_stroke(cr);
    }
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 if an image could not be written and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const Rgb white{255, 255, 255}, dark{25, 25, 25}, amber{240, 190, 40}, black{20, 20, 20};

    // The link badge: two chain links.
    Draw(out, "P_LinkAV_Lg_N.png", 16, 11, [&](cairo_t* cr) {
        Set(cr, white);
        cairo_set_line_width(cr, 1.5);
        // The links overlap: with the arcs' radius of 2.5 the first path spans x from 1 to 9.5 and
        // the second from 6 to 14.5.
        for (double x : {1.5, 6.5}) {
            // Closing a link leaves a current point behind, and without a new sub-path the next
            // arc would be joined to it by a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 2, 4, 2.5, M_PI / 2, 3 * M_PI / 2);
            cairo_arc(cr, x + 5.5, 4, 2.5, -M_PI / 2, M_PI / 2);
            cairo_close_path(cr);
        }
        cairo_stroke(cr);
    });
    // Clip-edge marks, 8 × 8: plain and inverted (light on the body, dark edge).
    Draw(out, "P_FullClipLeftBig_N.png", 8, 8, [&](cairo_t* cr) { Corner(cr, 7, true, dark, white); });
    Draw(out, "P_FullClipRightBig_N.png", 8, 8, [&](cairo_t* cr) { Corner(cr, 7, false, dark, white); });
    Draw(out, "P_FullClipLeftBigInvert_N.png", 8, 8, [&](cairo_t* cr) { Corner(cr, 7, true, white, dark); });
    Draw(out, "P_FullClipRightBigInvert_N.png", 8, 8, [&](cairo_t* cr) { Corner(cr, 7, false, white, dark); });
    // Danger stripes, 16 × 16 tiles.
    Draw(out, "P_DangerStripes.png", 16, 16, [&](cairo_t* cr) { Stripes(cr, 16, black, amber); });
    Draw(out, "P_DangerStripesInverted.png", 16, 16, [&](cairo_t* cr) { Stripes(cr, 16, amber, black); });
    // Clip markers, 7 × 10.
    Draw(out, "P_Marker_N.png", 7, 10, [&](cairo_t* cr) { Marker(cr, 7, 10, Rgb{120, 200, 120}); });
    Draw(out, "P_NestedMarker_N.png", 7, 10, [&](cairo_t* cr) { Marker(cr, 7, 10, Rgb{200, 150, 230}); });
    // Gives P_Num0_N.png to P_Num9_N.png, one image per digit.
    for (int d = 0; d <= 9; ++d) {
        const std::string name = "P_Num" + std::to_string(d) + "_N.png";
        Draw(out, name.c_str(), 5, 7, [&](cairo_t* cr) { Digit(cr, d); });
    }
    // Keyframes, 9 × 9: normal and selected; track-level ones are squarer and blue.
    Draw(out, "P_TLKey_N.png", 9, 9, [&](cairo_t* cr) { Diamond(cr, 9, Rgb{200, 200, 200}, dark); });
    Draw(out, "P_TLKey_S.png", 9, 9, [&](cairo_t* cr) { Diamond(cr, 9, Rgb{90, 160, 255}, white); });
    Draw(out, "P_TLTrackKey_N.png", 9, 9, [&](cairo_t* cr) {
        // The outline covers pixels 1 to 7 both ways, a 7-pixel square with one clear pixel around
        // it.
        cairo_rectangle(cr, 1.5, 1.5, 6, 6);
        Set(cr, Rgb{170, 190, 210});
        cairo_fill_preserve(cr);
        Set(cr, dark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    Draw(out, "P_TLTrackKey_S.png", 9, 9, [&](cairo_t* cr) {
        cairo_rectangle(cr, 1.5, 1.5, 6, 6);
        Set(cr, Rgb{90, 160, 255});
        cairo_fill_preserve(cr);
        Set(cr, white);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    // The transition icon, 14 × 10: two overlapping frames.
    Draw(out, "E_Transition.png", 14, 10, [&](cairo_t* cr) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1);
        Set(cr, Rgb{40, 70, 72});
        cairo_rectangle(cr, 0.5, 0.5, 8, 6);
        cairo_stroke(cr);
        Set(cr, Rgb{235, 250, 250});
        // Opaque and drawn after the first frame, so it hides that frame's lower right corner and
        // looks nearer. The order of the two makes the overlap.
        cairo_rectangle(cr, 5, 3, 9, 7);
        cairo_fill(cr);
        Set(cr, Rgb{40, 70, 72});
        cairo_rectangle(cr, 5.5, 3.5, 8, 6);
        cairo_stroke(cr);
    });
    // The remix icon, 16 × 16: a note with a loop.
    Draw(out, "TLRemixIcon.png", 16, 16, [&](cairo_t* cr) {
        Set(cr, white);
        cairo_arc(cr, 5, 12, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_rectangle(cr, 7, 3, 1.5, 9);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.5);
        // Three quarters of a circle, clockwise from the top to the left, which leaves the upper
        // left open.
        cairo_arc(cr, 11, 6, 3, -M_PI / 2, M_PI);
        cairo_stroke(cr);
    });
    // The score item's caps and middle, 10 pixels high.
    const Rgb score{150, 120, 200};
    Draw(out, "E_ScoreTrackItemLeft.png", 4, 10, [&](cairo_t* cr) {
        Set(cr, score);
        // The body starts one pixel in and runs to the right edge. The middle fills its whole
        // width and the right cap starts at 0, so the three pieces join without a gap and only the
        // outer ends keep a margin.
        cairo_rectangle(cr, 1, 1, 3, 8);
        cairo_fill(cr);
    });
    Draw(out, "E_ScoreTrackItemMiddle.png", 8, 10, [&](cairo_t* cr) {
        Set(cr, score);
        cairo_rectangle(cr, 0, 1, 8, 8);
        cairo_fill(cr);
        // At 0.6 alpha the white bar lets the body colour show through; it sits at x 3 to 5, the
        // middle of the 8-pixel piece.
        Set(cr, white, 0.6);
        cairo_rectangle(cr, 3, 3, 2, 4);
        cairo_fill(cr);
    });
    Draw(out, "E_ScoreTrackItemRight.png", 4, 10, [&](cairo_t* cr) {
        Set(cr, score);
        cairo_rectangle(cr, 0, 1, 3, 8);
        cairo_fill(cr);
    });
    // The remix pattern, 12 × 6: a small wave.
    Draw(out, "Tunefit_Pattern.png", 12, 6, [&](cairo_t* cr) {
        Set(cr, Rgb{120, 220, 200});
        cairo_set_line_width(cr, 1);
        // Begins and ends at y = 3 with the same slope, so repeated tiles join into one smooth
        // line. Control points at -1 and 7 do not lie on the curve: halfway through, the first arc
        // is at (3 - 3 - 3 + 3) / 8 = 0 and the second at 6, so the wave uses the full height.
        cairo_move_to(cr, 0, 3);
        cairo_curve_to(cr, 3, -1, 3, -1, 6, 3);
        cairo_curve_to(cr, 9, 7, 9, 7, 12, 3);
        cairo_stroke(cr);
    });
    // The split-clip button on the playhead, 16 × 16: normal, under the pointer, pressed.
    const Rgb face[3] = {Rgb{70, 70, 70}, Rgb{95, 95, 95}, Rgb{200, 60, 60}};
    // In the same order as the face colours; the loop uses one index for both.
    const char* const names[3] = {"P_SplitClip_N.png", "P_SplitClip_R.png", "P_SplitClip_S.png"};
    for (int i = 0; i < 3; ++i) {
        Draw(out, names[i], 16, 16, [&](cairo_t* cr) {
            cairo_rectangle(cr, 0.5, 0.5, 15, 15);
            Set(cr, face[i]);
            cairo_fill_preserve(cr);
            Set(cr, Rgb{230, 230, 230});
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // A blade splitting a clip: two halves and a cut between them.
            Set(cr, white);
            // The halves cover x 3 to 7 and 9 to 13, and the cut at x = 8 runs down the gap
            // between them.
            cairo_rectangle(cr, 3, 6, 4, 4);
            cairo_rectangle(cr, 9, 6, 4, 4);
            cairo_fill(cr);
            // A 1-pixel line at x = 8 straddles two columns, and antialiasing would spread it over
            // both as half-tones. The halves are already painted, so the change affects only the
            // cut.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_move_to(cr, 8, 2);
            cairo_line_to(cr, 8, 14);
            Set(cr, Rgb{255, 90, 90});
            cairo_stroke(cr);
        });
    }

    // Track header buttons: normal (N), under the pointer (R), on (S).
    struct Button {
        const char* base;
        Symbol symbol;
        bool struck;
        int width, height;
        // Asks for a third image, the one for the on state; the others get two.
        bool selected;
    };
    const Button buttons[] = {
        {"E_Audio_Sm", Symbol::kSpeaker, false, 23, 15, false},      {"E_MuteTrack", Symbol::kSpeaker, true, 23, 15, false},
        {"E_Narration_Sm", Symbol::kMic, false, 23, 15, false},      {"E_MuteNarration_Sm", Symbol::kMic, true, 23, 15, false},
        {"E_Soundtrack_Sm", Symbol::kNote, false, 23, 15, false},    {"E_MuteSoundtrack_Sm", Symbol::kNote, true, 23, 15, false},
        {"E_Clip_Sm", Symbol::kFilm, false, 23, 15, false},          {"E_HideVideo_Sm", Symbol::kFilm, true, 23, 15, false},
        {"E_Recorder", Symbol::kRecord, false, 20, 15, true},        {"E_Solo", Symbol::kSolo, false, 20, 15, true},
    };
    for (const Button& b : buttons) {
        // The order has to match the face colours in HeaderButton, because state picks from both.
        // The eight entries with two states and the two with three give 22 files.
        const char* suffixes[3] = {"_N.png", "_R.png", "_S.png"};
        for (int state = 0; state < (b.selected ? 3 : 2); ++state) {
            const std::string name = std::string(b.base) + suffixes[state];
            Draw(out, name.c_str(), b.width, b.height,
                 [&](cairo_t* cr) { HeaderButton(cr, b.width, b.height, b.symbol, state, b.struck); });
        }
    }
    // The targeted track's bar at the header's left edge, a 20-pixel tile, and its two corners.
    const Rgb target{90, 150, 230};
    Draw(out, "P_TargetTrack_S.png", 4, 20, [&](cairo_t* cr) {
        Set(cr, target);
        // Fills the full height of 20 so that stacked tiles form an unbroken bar; the fourth
        // column stays transparent.
        cairo_rectangle(cr, 0, 0, 3, 20);
        cairo_fill(cr);
    });
    Draw(out, "P_TargetTrackUpCorner_S.png", 6, 6, [&](cairo_t* cr) {
        Set(cr, target);
        // The upper corner fills the top two rows of its 6 × 6 tile, the lower one the bottom two.
        cairo_rectangle(cr, 0, 0, 6, 2);
        cairo_fill(cr);
    });
    Draw(out, "P_TargetTrackBottomCorner_S.png", 6, 6, [&](cairo_t* cr) {
        Set(cr, target);
        cairo_rectangle(cr, 0, 4, 6, 2);
        cairo_fill(cr);
    });
    // The channel column of 5.1 tracks: a label per speaker, 15 × 7, and the 5.1 badge.
    const char* const channels[] = {"L", "R", "LF", "RF", "LR", "RR", "Cen", "LFE"};
    for (const char* channel : channels) {
        const std::string name = std::string("P_Channel") + channel + "_N.png";
        Draw(out, name.c_str(), 15, 7, [&](cairo_t* cr) {
            Set(cr, Rgb{160, 160, 160});
            cairo_rectangle(cr, 0, 0, 15, 7);
            cairo_fill(cr);
            Set(cr, dark);
            // No text is drawn: each letter of the name becomes one 3 × 3 block, 4 pixels apart.
            // Three letters take x 2 to 5, 6 to 9 and 10 to 13; a fourth would not fit into the
            // width of 15.
            const int n = static_cast<int>(std::string(channel).size());
            for (int i = 0; i < n; ++i) {
                cairo_rectangle(cr, 2 + 4 * i, 2, 3, 3);
            }
            cairo_fill(cr);
        });
    }
    Draw(out, "P_AudioTrack51_XS_N.png", 16, 9, [&](cairo_t* cr) {
        Set(cr, Rgb{200, 170, 60});
        cairo_rectangle(cr, 0, 0, 16, 9);
        cairo_fill(cr);
        Set(cr, dark);
        cairo_rectangle(cr, 3, 2, 4, 5);
        cairo_rectangle(cr, 10, 2, 2, 5);
        cairo_fill(cr);
    });
    // Snap marks, 9 × 6: a wedge pointing down at the snap point (flipped: pointing up), in the
    // aligned (black on white) and the non-aligned (amber) colours.
    auto wedge = [&](const char* name, bool up, Rgb fill) {
        Draw(out, name, 9, 6, [&, up, fill](cairo_t* cr) {
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            // Swapping 0 and 6 mirrors the wedge: pointing down, the base is at y = 0 and the tip
            // at (4.5, 6); pointing up, the base is at 6 and the tip at 0.
            cairo_move_to(cr, 0, up ? 6 : 0);
            cairo_line_to(cr, 9, up ? 6 : 0);
            cairo_line_to(cr, 4.5, up ? 0 : 6);
            cairo_close_path(cr);
            Set(cr, fill);
            cairo_fill_preserve(cr);
            Set(cr, white);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        });
    };
    wedge("P_SnapClip_S.png", false, black);
    wedge("P_SnapClipFlipped_S.png", true, black);
    wedge("P_NonAlignedSnapClip_S.png", false, amber);
    wedge("P_NonAlignedSnapClipFlipped_S.png", true, amber);
    // The clip-marker snap mark on a row's bottom edge, 7 × 10.
    Draw(out, "P_Marker_S.png", 7, 10, [&](cairo_t* cr) { Marker(cr, 7, 10, Rgb{250, 250, 120}); });
    // The insert arrow beside the insert line, 7 × 9: pointing right.
    Draw(out, "P_InsertClipArrow_N.png", 7, 9, [&](cairo_t* cr) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 7, 4.5);
        cairo_line_to(cr, 0, 9);
        cairo_close_path(cr);
        Set(cr, white);
        cairo_fill(cr);
    });
    // The master fader's thumb, 23 × 28: a grey cap with a dark line across its middle.
    Draw(out, "E_AMFaderThumb.png", 23, 28, [&](cairo_t* cr) {
        // The gradient runs over the whole height of 28, and its middle stop at y = 14 falls under
        // the centre of the dark line.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 28);
        cairo_pattern_add_color_stop_rgb(shade, 0, 0.92, 0.92, 0.92);
        cairo_pattern_add_color_stop_rgb(shade, 0.5, 0.70, 0.70, 0.70);
        cairo_pattern_add_color_stop_rgb(shade, 1, 0.55, 0.55, 0.55);
        cairo_rectangle(cr, 1.5, 1.5, 20, 25);
        cairo_set_source(cr, shade);
        cairo_fill_preserve(cr);
        // The context keeps its own reference once the pattern is its source, so this one can be
        // released here.
        cairo_pattern_destroy(shade);
        Set(cr, Rgb{60, 60, 60});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Rows 13 and 14 are the middle two of 28, and x from 2 to 21 just touches the inside of
        // the outline on both sides.
        cairo_rectangle(cr, 2, 13, 19, 2);
        Set(cr, black);
        cairo_fill(cr);
    });
    // A meter's clip light, 9 × 5: lit red.
    Draw(out, "E_AMClipLight.png", 9, 5, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 9, 5);
        Set(cr, Rgb{255, 40, 40});
        cairo_fill(cr);
    });
    // The beat track's header icon, 14 × 14: two beamed notes.
    Draw(out, "E_Beats_Sm_N.png", 14, 14, [&](cairo_t* cr) {
        Set(cr, Rgb{215, 215, 215});
        cairo_arc(cr, 3, 11, 2, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 10, 10, 2, 0, 2 * M_PI);
        cairo_fill(cr);
        // The second note is one pixel higher than the first, in its head as in its stem, so the
        // beam below rises by one as well. It ends at 12.6, the right side of the second stem
        // (11.4 + 1.2).
        cairo_rectangle(cr, 4.4, 2, 1.2, 9);
        cairo_rectangle(cr, 11.4, 1, 1.2, 9);
        cairo_fill(cr);
        cairo_move_to(cr, 4.4, 2);
        cairo_line_to(cr, 12.6, 1);
        cairo_line_to(cr, 12.6, 3);
        cairo_line_to(cr, 4.4, 4);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
    return gFailures == 0 ? 0 : 1;
}
