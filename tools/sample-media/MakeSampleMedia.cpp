// Writes the title stills (PNG, drawn with Cairo), the sound files (WAV, 16-bit PCM), the movies
// and the photo that the sample projects reference, under the folder given as the only argument.
#include <cairo.h>
#include <sys/stat.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>
#include "SampleVideo.h"

namespace {

// Builds the sample files from constants alone: stills from a gradient and text, sounds from sine
// waves steered by seeded random numbers, and movies and a photo through the two helpers. main
// creates each folder before the files that go into it, since the writers do not. A file that
// fails raises this counter and the rest are still attempted; the exit code is 1 if it is above 0.
int gFailures = 0;

// Makes one level only, so the root must exist. The result is ignored: a folder that is already
// there is fine, and one that could not be made shows up as failed files.
void MakeFolder(const std::string& path) { mkdir(path.c_str(), 0755); }

void Title(const std::string& path, const char* text, double r, double g, double b) {
    const int w = 640, h = 360;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, r, g, b);
    cairo_pattern_add_color_stop_rgb(sky, 1, r * 0.35, g * 0.35, b * 0.35);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    for (int i = 0; i < 9; ++i) {
        // Positions cycle through three heights and four radii: for i = 5 the circle is at (410,
        // 240) with radius 32.
        cairo_arc(cr, 60 + i * 70, 300 - (i % 3) * 30, 26 + (i % 4) * 6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 46);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // The ink starts x_bearing to the right of the origin, so the bearing is taken off to centre
    // what is visible. This first pass is the shadow, 2 pixels down and right, and must come
    // before the white text.
    cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing + 2, h / 2.0 + 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_show_text(cr, text);
    cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, h / 2.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, text);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++gFailures;
    }
    cairo_surface_destroy(s);
}

// Appends the lowest byte first, as WAV requires: 8000 (0x1F40) in two bytes gives 40 1F. At most
// 4 bytes fit the 32-bit value.
void Put(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Mono 16-bit PCM of a voice-like or a chirping signal, with a fixed seed.
void Sound(const std::string& path, double seconds, std::uint32_t rate, bool birds, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::size_t count = static_cast<std::size_t>(seconds * rate);
    std::vector<std::int16_t> samples(count);
    double envelope = 0.0, target = 0.5, pitch = birds ? 2400.0 : 180.0, phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // At 8000 samples a second a block is 1000 samples. The test also holds for sample 0, so
        // the starting target and pitch are replaced before use. The rate must be at least 8, or
        // the divisor is 0.
        if (i % (rate / 8) == 0) {
            // Words (or calls) and pauses, an eighth of a second at a time.
            target = unit(random) < (birds ? 0.35 : 0.7) ? 0.3 + 0.6 * unit(random) : 0.02;
            pitch = birds ? 1600.0 + 1400.0 * unit(random) : 140.0 + 90.0 * unit(random);
        }
        // Closes 0.2 % of the gap per sample, about 86 % over 1000 samples, so loudness glides
        // without a click.
        envelope += (target - envelope) * 0.002;
        // Adding up the phase keeps the wave continuous when the pitch changes.
        phase += 2.0 * M_PI * pitch / rate;
        const double voice = std::sin(phase) + 0.4 * std::sin(2.0 * phase) + 0.2 * std::sin(3.0 * phase);
        // 1.6 is the sum of the three amplitudes, and 32000 stays below the 16-bit limit of 32767.
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(envelope * voice / 1.6, -1.0, 1.0) * 32000.0));
    }
    std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
    // The file size less the first 8 bytes: 10 seconds at 8000 give 160000 data bytes and 160036
    // here.
    Put(b, static_cast<std::uint32_t>(36 + count * 2), 4);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    Put(b, 16, 4);
    Put(b, 1, 2);         // PCM
    Put(b, 1, 2);         // mono
    Put(b, rate, 4);
    Put(b, rate * 2, 4);  // bytes a second
    Put(b, 2, 2);         // block alignment
    Put(b, 16, 2);        // bits
    for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
    Put(b, static_cast<std::uint32_t>(count * 2), 4);
    for (std::int16_t s : samples) Put(b, static_cast<std::uint16_t>(s), 2);
    FILE* f = std::fopen(path.c_str(), "wb");
    // A short write counts as a failure too.
    if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++gFailures;
    }
    if (f) std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <samples folder>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    MakeFolder(root + "/titles");
    MakeFolder(root + "/media");
    Title(root + "/titles/summer-title.png", "Summer at the Lake", 0.25, 0.55, 0.85);
    Title(root + "/titles/birthday-title.png", "Happy Birthday!", 0.85, 0.35, 0.55);
    Sound(root + "/media/grandma-message.wav", 10.0, 8000, false, 7);
    Sound(root + "/media/narration-take2.wav", 8.0, 8000, false, 11);
    Sound(root + "/media/birdsong.wav", 60.0, 4000, true, 13);
    // Real video (with its sound) for every movie the sample projects cut, as long as their
    // projects say; and the photo of the party.
    MakeFolder(root + "/photos");
    const SampleVideoSpec movies[] = {
        {root + "/media/lake-arrival.mp4", 20.0, 0.30, 0.55, 0.85},  {root + "/media/lake-swimming.mp4", 30.0, 0.20, 0.45, 0.75},
        {root + "/media/lake-picnic.mp4", 25.0, 0.45, 0.65, 0.40},   {root + "/media/party-cake.mov", 40.0, 0.85, 0.45, 0.55},
        {root + "/media/party-games.mov", 60.0, 0.75, 0.60, 0.30},   {root + "/media/garden-walk.m2ts", 45.0115, 0.35, 0.70, 0.35},
        {root + "/media/garden-bees.m2ts", 12.012, 0.80, 0.70, 0.25},
    };
    // A failed movie does not stop the ones after it.
    for (const SampleVideoSpec& movie : movies)
        if (!WriteSampleVideo(movie)) ++gFailures;
    if (!WriteSamplePhoto(root + "/photos/group.jpg", 0.85, 0.55, 0.35)) ++gFailures;
    return gFailures == 0 ? 0 : 1;
}
