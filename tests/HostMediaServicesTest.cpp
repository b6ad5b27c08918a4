// The host's media services: WAV decoding, waveform generation and frame rendering.
#include "ScratchFile.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "MediaTestSupport.h"
#include "TK/ClipMediaServices.h"
#include "XW/AudioWaveformBuffer.h"
#include "XW/AudioWaveformGenerator.h"
#include "XW/WavReader.h"
#include "YM/MediaDecoder.h"
#include "YM/RenderFrame.h"
#include "qorcore/loop/UILoop.h"

namespace {

using namespace mediatest;

// Writes the low byte first, the little-endian order of WAV files: 8000, which is 0x1F40, becomes
// 40 1F.
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Low half first, so the four bytes also come out little-endian: 8000 becomes 40 1F 00 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, static_cast<std::uint16_t>(v));
    Put16(b, static_cast<std::uint16_t>(v >> 16));
}

// The defaults form a valid stereo header. blockAlign is not derived from channels, so a test that
// sets channels to 1 must also set blockAlign to 2, or the header contradicts itself.
struct WavSpec {
    std::uint16_t format = 1, channels = 2, bits = 16, blockAlign = 4;
    std::uint32_t rate = 8000;
    std::vector<std::int16_t> samples;  // interleaved
    bool withData = true;
    std::uint32_t dataSizeExtra = 0;    // claimed beyond what is there
};

// Copies the fields into the header as given, without checking them, so that a test can build a
// header that is wrong in one place. The samples are stored as 16 bits whatever the bits field
// says.
std::vector<std::uint8_t> MakeWav(const WavSpec& w) {
    std::vector<std::uint8_t> b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    Put32(b, 16);
    Put16(b, w.format);
    Put16(b, w.channels);
    Put32(b, w.rate);
    // Bytes per second follow from the other two fields: 8000 * 4 = 32000.
    Put32(b, w.rate * w.blockAlign);
    Put16(b, w.blockAlign);
    Put16(b, w.bits);
    if (w.withData) {
        b.insert(b.end(), {'d', 'a', 't', 'a'});
        // Two bytes per sample: six samples announce 12 bytes. With dataSizeExtra at 1000 the
        // header announces 1012 while 12 follow.
        Put32(b, static_cast<std::uint32_t>(w.samples.size() * 2) + w.dataSizeExtra);
        for (auto s : w.samples) Put16(b, static_cast<std::uint16_t>(s));
    }
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together. It is patched
    // in last because the length is known only now: 44 header bytes and 12 of samples make 56, so
    // 48 is stored.
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

TEST(WavReader, DecodesPcmAndRefusesMalformedHeaders) {
    WavSpec good;
    // Three stereo frames, left before right. The two extremes of the 16-bit range would show a
    // lost sign or a clipped value.
    good.samples = {100, -100, 32767, -32768, 0, 5};
    XW::PcmAudio audio;
    std::string error;
    ASSERT_TRUE(XW::WavReader::Decode(MakeWav(good), audio, error)) << error;
    EXPECT_EQ(audio.sampleRate, 8000u);
    ASSERT_EQ(audio.channels.size(), 2u);
    EXPECT_EQ(audio.channels[0], (std::vector<std::int16_t>{100, 32767, 0}));
    EXPECT_EQ(audio.channels[1], (std::vector<std::int16_t>{-100, -32768, 5}));

    struct Case {
        const char* what;
        WavSpec spec;
    };
    std::vector<Case> bad;
    // Each case starts from a fresh copy of the good spec and changes one field, so a refusal can
    // be put down to that field alone.
    auto with = [&](const char* what, auto change) {
        WavSpec s = good;
        change(s);
        bad.push_back({what, s});
    };
    with("not PCM", [](WavSpec& s) { s.format = 2; });
    with("no channels", [](WavSpec& s) { s.channels = 0; });
    with("zero rate", [](WavSpec& s) { s.rate = 0; });
    // Two channels of 16 bits take 4 bytes per frame, so 3 contradicts the other fields.
    with("block alignment", [](WavSpec& s) { s.blockAlign = 3; });
    with("sample size", [](WavSpec& s) { s.bits = 12; });
    with("no data", [](WavSpec& s) { s.withData = false; });
    with("data past the end", [](WavSpec& s) { s.dataSizeExtra = 1000; });
    for (const auto& c : bad) {
        XW::PcmAudio a;
        std::string e;
        EXPECT_FALSE(XW::WavReader::Decode(MakeWav(c.spec), a, e)) << c.what;
        EXPECT_FALSE(e.empty()) << c.what;
    }
    // The whole file has 56 bytes. The cuts leave nothing, the RIFF tag alone, a WAVE tag one byte
    // short, a format chunk without its body, and a body broken off after 10 of its 16 bytes.
    for (std::size_t cut : {0, 4, 11, 20, 30}) {
        auto bytes = MakeWav(good);
        bytes.resize(cut);
        XW::PcmAudio a;
        std::string e;
        EXPECT_FALSE(XW::WavReader::Decode(bytes, a, e)) << "cut at " << cut;
    }
}

// The loop is one instance shared by the whole process, so it is reset on both sides of every test
// to keep the tests independent of their order.
struct GeneratorTest : testing::Test {
    qorcore::loop::UILoop& loop = qorcore::loop::UILoop::Instance();
    void SetUp() override { loop.Reset(); }
    void TearDown() override { loop.Reset(); }
    // An empty path stands for media without a file, for which the generator makes up a signal.
    static InterfaceRef<XW::AudioWaveformGenerator> Gen(const std::string& path) {
        return InterfaceRef<XW::AudioWaveformGenerator>(new XW::AudioWaveformGenerator(path, TickTime(0)));
    }

    // Generates [start, end) over count entries, running the loop until it is filled.
    InterfaceRef<XW::IAudioWaveformBuffer> Run(const InterfaceRef<XW::AudioWaveformGenerator>& g, TickTime start, TickTime end, std::uint32_t count) {
        InterfaceRef<XW::IAudioWaveformBuffer> buffer;
        g->CreateBuffer(buffer, count, qorcore::utility::ImmutableString("gen-test"));
        g->Generate(start, end, buffer, false, false);
        // The peaks arrive while the loop runs, so the buffer may be read only after this. A
        // buffer that failed is returned as well; callers ask it with HasFailed.
        loop.RunUntilIdle();
        return buffer;
    }
};

TEST_F(GeneratorTest, WavPeaksAreRealAndComputedOnceAsynchronously) {
    WavSpec w;
    w.channels = 1;
    w.blockAlign = 2;
    w.rate = 1000;
    // One second at 1000 samples per second, loud up to the middle and then negative. Over 10
    // entries each covers 100 samples: entry 0 sees only 1000, entry 9 only -2000, and the step at
    // sample 500 falls on the border between entries 4 and 5.
    for (int i = 0; i < 1000; ++i) w.samples.push_back(static_cast<std::int16_t>(i < 500 ? 1000 : -2000));
    const testsupport::ScratchFile path("generator-real.wav");
    const auto bytes = MakeWav(w);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the generator opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    auto g = Gen(path);
    InterfaceRef<XW::IAudioWaveformBuffer> buffer;
    g->CreateBuffer(buffer, 10, qorcore::utility::ImmutableString("gen-test"));
    g->Generate(Sec(0), Sec(1), buffer, false, false);
    // Must be checked before the loop runs, since running it is what fills the buffer.
    EXPECT_EQ(buffer->GetFilledEntryCount(), 0u) << "a new range is computed later, by the loop";
    loop.RunUntilIdle();
    ASSERT_EQ(buffer->GetFilledEntryCount(), 10u);
    ASSERT_EQ(buffer->GetChannelEntries().size(), 1u);
    EXPECT_EQ(XW::WaveformEntryUpper(buffer->GetChannelEntries()[0][0]), 1000);
    EXPECT_EQ(XW::WaveformEntryLower(buffer->GetChannelEntries()[0][9]), -2000);
    EXPECT_TRUE(buffer->IsBarForm());

    InterfaceRef<XW::IAudioWaveformBuffer> again;
    g->CreateBuffer(again, 10, qorcore::utility::ImmutableString("gen-test"));
    // Same generator, range and entry count as before, and the loop is not run again: entries
    // found now can only come from the earlier computation.
    g->Generate(Sec(0), Sec(1), again, false, false);
    EXPECT_EQ(again->GetFilledEntryCount(), 10u) << "a range computed before fills at once";
}

// The clips of one master clip share its media's peaks; a project opened again after the file
// changed shows the file as it is now, not the peaks of the first opening.
TEST_F(GeneratorTest, ClipsOfAMasterClipSharePeaksAndANewMasterClipReadsTheFileAgain) {
    const testsupport::ScratchFile path("generator-edited.wav");
    // Opening the stream truncates the file, so a second call replaces the sound at the same path
    // with one of another level.
    auto write = [&](std::int16_t level) {
        WavSpec w;
        w.channels = 1;
        w.blockAlign = 2;
        w.rate = 1000;
        w.samples.assign(1000, level);
        const auto bytes = MakeWav(w);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // Every call creates a new master clip on the same path, which stands for opening the project
    // again.
    auto master = [&] {
        TK::MasterClipInfo info;
        info.mediaPath = path;
        info.hasVideo = false;
        info.hasAudio = true;
        info.audioDuration = Sec(1);
        return TK::MasterClip::Create(info);
    };
    // Places a new clip and asks for its generator on each call, so peaks that survive between two
    // calls are held on behalf of the master clip and not by the clip.
    auto peak = [&](const InterfaceRef<TK::MasterClip>& m) {
        auto clip = TK::ClipTrackItem::Create(m, TK::kMediaType_Audio, TK::ClipTiming{Sec(0), Sec(1), Sec(0), Sec(1)});
        auto g = TK::GetAudioWaveformGenerator(InterfaceRef<TK::IClip>(clip));
        InterfaceRef<XW::IAudioWaveformBuffer> buffer;
        g->CreateBuffer(buffer, 4, qorcore::utility::ImmutableString("gen-test"));
        g->Generate(Sec(0), Sec(1), buffer, false, false);
        loop.RunUntilIdle();
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a lambda
        // with a result does not allow.
        EXPECT_EQ(buffer->GetFilledEntryCount(), 4u);
        // Without channels the answer is 0, which fails the caller's comparison instead of
        // indexing into an empty list.
        return buffer->GetChannelEntries().empty() ? 0 : XW::WaveformEntryUpper(buffer->GetChannelEntries()[0][0]);
    };
    write(1000);
    auto first = master();
    EXPECT_EQ(peak(first), 1000);
    write(3000);
    // The file already holds 3000 here; the old level shows that the same master clip does not go
    // back to it.
    EXPECT_EQ(peak(first), 1000) << "the master clip read its media once";
    EXPECT_EQ(peak(master()), 3000);
}

TEST_F(GeneratorTest, MissingOrMalformedMediaFailsWithItsReasonAndMediaWithoutAFileGetsASeededSignal) {
    const testsupport::ScratchFile path("generator-bad.wav");
    // The RIFF and WAVE tags are in their places, but only four bytes follow them, so there is
    // neither a format nor a data chunk to read.
    std::ofstream(path, std::ios::binary) << "RIFF....WAVEjunk";
    auto bad = Gen(path);
    EXPECT_TRUE(Run(bad, Sec(0), Sec(1), 10)->HasFailed());
    InterfaceRef<XW::IAudioWaveformBuffer> next;
    bad->CreateBuffer(next, 10, qorcore::utility::ImmutableString("gen-test"));
    // Another range than the first, and no run of the loop: the failure has to be known for the
    // media as a whole, not for one range.
    bad->Generate(Sec(5), Sec(6), next, false, false);
    EXPECT_TRUE(next->HasFailed()) << "once failed, the media fails at once";

    // Only a name is made here; no file is written to it.
    auto missing = Gen(testsupport::UniqueScratchPath("no-such-sound.wav").string());
    EXPECT_TRUE(Run(missing, Sec(0), Sec(1), 10)->HasFailed()) << "a file that is not there has no waveform to show";
    EXPECT_EQ(missing->GetFailure(), "the media file is missing");

    // Two separate generators, so equal entries mean the signal depends on the media and the
    // range, not on the instance or on a shared random state.
    auto a = Gen(""), b = Gen("");
    const auto wa = Run(a, Sec(3), Sec(4), 50), wb = Run(b, Sec(3), Sec(4), 50);
    ASSERT_EQ(wa->GetChannelEntries().size(), 2u);
    EXPECT_EQ(wa->GetChannelEntries(), wb->GetChannelEntries()) << "the same media gives the same signal";
    // Two silent signals would also be equal, so one entry is checked to hold something.
    EXPECT_NE(XW::WaveformEntryUpper(wa->GetChannelEntries()[0][10]), 0);
}

TEST_F(GeneratorTest, CancelledBufferIsNeitherFilledNorAnnounced) {
    auto g = Gen("");
    InterfaceRef<XW::IAudioWaveformBuffer> buffer;
    g->CreateBuffer(buffer, 10, qorcore::utility::ImmutableString("gen-test"));
    g->Generate(Sec(0), Sec(1), buffer, false, false);
    // Cancelled after the work was asked for but before the loop runs, so the result must be
    // dropped at or before its delivery.
    buffer->Cancel();
    loop.RunUntilIdle();
    EXPECT_EQ(buffer->GetFilledEntryCount(), 0u);
}

// MediaFixture comes first among the bases, so it is built before the test part and destroyed
// after it.
struct RenderTest : MediaFixture, testing::Test {};

TEST_F(RenderTest, StillsAreDecodedAndMediaWithoutAFileGetsAGeneratedFrame) {
    const testsupport::ScratchFile file("render-still.png");
    // The still is 20 by 10 and is rendered at 40 by 20, the same proportions, so no border comes
    // from a difference in shape.
    const std::string png = WriteSolidPng(file, 20, 10, 1.0, 0.0, 0.0);
    auto still = PlaceClip(Media(png, true, false, true), TK::kMediaType_Video, 0, {Sec(0), Sec(5), Sec(0), Sec(5)});
    auto movie = PlaceClip(Generated("render-movie", true, false), TK::kMediaType_Video, 1, {Sec(0), Sec(5), Sec(0), Sec(5)});

    const auto stillFrame = YM::RenderFrame::Render(TK::GetVideoClip(InterfaceRef<TK::IClip>(still)), Sec(0), 40, 20);
    ASSERT_TRUE(stillFrame);
    // Pixels lie row by row, so row 10, column 20 is 10 * 40 + 20 = 420. The value is ARGB: opaque
    // alpha, full red, no green or blue.
    EXPECT_EQ(stillFrame->GetPixels()[10 * 40 + 20], 0xFFFF0000u) << "the still's own red";

    const auto source = TK::GetVideoClip(InterfaceRef<TK::IClip>(movie));
    const auto generated = YM::RenderFrame::Render(source, Sec(1), 80, 60);
    ASSERT_TRUE(generated);
    // Row 30, column 40 of an 80 by 60 frame. The OR sets the alpha byte to opaque, as in the
    // rendered pixel.
    EXPECT_EQ(generated->GetPixels()[30 * 80 + 40], 0xFF000000u | source->GetPlaceholderColor())
        << "the middle of a generated frame shows the clip's colour";
    const auto later = YM::RenderFrame::Render(source, Sec(2), 80, 60);
    EXPECT_NE(generated->GetPixels(), later->GetPixels()) << "the timecode differs from frame to frame";
    // A clip on an audio track has no video source, so the lookup answers with an empty reference.
    EXPECT_FALSE(TK::GetVideoClip(InterfaceRef<TK::IClip>(PlaceClip(Generated("render-sound", false, true), TK::kMediaType_Audio, 0,
                                                                    {Sec(0), Sec(5), Sec(0), Sec(5)}))));
}

// A clip whose file is not found is offline: it has no frames and no waveform, and the project
// lists its file as missing.
TEST_F(RenderTest, MediaWhoseFileIsMissingIsOffline) {
    const std::string path = testsupport::UniqueScratchPath("offline-movie.mp4").string();
    auto m = Media(path, true, true);
    auto video = PlaceClip(m, TK::kMediaType_Video, 0, {Sec(0), Sec(5), Sec(0), Sec(5)});
    auto audio = PlaceClip(m, TK::kMediaType_Audio, 0, {Sec(0), Sec(5), Sec(0), Sec(5)});
    EXPECT_TRUE(m->IsOffline());
    EXPECT_FALSE(TK::GetVideoClip(InterfaceRef<TK::IClip>(video)));
    EXPECT_FALSE(TK::GetAudioWaveformGenerator(InterfaceRef<TK::IClip>(audio)));
    const auto missing = TK::FindMissingMedia(InterfaceRef<TK::IProject>(project));
    // Two clips use this media, yet its path is listed once.
    EXPECT_EQ(std::count(missing.begin(), missing.end(), path), 1);
    // The text is no movie, but being offline depends on the file's presence alone. The same
    // master clip answers differently now, so the state is looked up again and not kept from the
    // first call.
    std::ofstream(path) << "now it is there";
    EXPECT_FALSE(m->IsOffline());
    // The path is a plain string here, not a ScratchFile, so the test removes the file itself.
    std::filesystem::remove(path);
}

// The sample movies: real frames at the asked time, real sound from a video file, real
// durations, rates and streams; truncated and corrupt files are refused with a reason.
TEST_F(RenderTest, MediaFilesAreDecoded) {
    const std::string movie = std::string(TIMELINE_SOURCE_DIR) + "/samples/media/lake-arrival.mp4";
    YM::MediaProbe probe;
    std::string reason;
    ASSERT_TRUE(YM::MediaDecoder::Probe(movie, probe, reason)) << reason;
    EXPECT_TRUE(probe.hasVideo && probe.hasAudio);
    EXPECT_EQ(probe.width, 192);
    EXPECT_EQ(probe.height, 108);
    // Six frames per second, so one frame lasts a sixth of a second.
    EXPECT_EQ(probe.frameTicks, TickTime::kTicksPerSecond / 6);
    EXPECT_NEAR(probe.audioDuration.GetSeconds(), 20.0, 0.1);
    EXPECT_EQ(probe.channels, 1);

    // The sun crosses the sky: frames of different times differ, the same time gives the same frame.
    std::vector<std::uint32_t> early, late, again;
    ASSERT_TRUE(YM::MediaDecoder::DecodeFrame(movie, Sec(1), 96, 54, early, reason)) << reason;
    ASSERT_TRUE(YM::MediaDecoder::DecodeFrame(movie, Sec(6), 96, 54, late, reason)) << reason;
    ASSERT_TRUE(YM::MediaDecoder::DecodeFrame(movie, Sec(6), 96, 54, again, reason)) << reason;
    EXPECT_NE(early, late);
    EXPECT_EQ(late, again);
    // Row 2, column 90, near the top right corner. Blue is the low byte of the pixel and red the
    // third, hence the shift by 16.
    const std::uint32_t sky = early[2 * 96 + 90];
    EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF) << "the lake's sky is blue";

    // Through the renderer: on a worker, delivered by the loop.
    auto clip = PlaceClip(Media(movie, true, true), TK::kMediaType_Video, 0, {Sec(0), Sec(5), Sec(0), Sec(5)});
    InterfaceRef<YM::RenderFrame> renderer(new YM::RenderFrame());
    // The same size as the direct decoding above; the pixel comparison with late below depends on
    // it.
    renderer->SetOutputFormat({0, 0, 96, 54}, 1.0);
    InterfaceRef<YM::IFrameHolder> holder;
    std::uint32_t id = 0;
    const auto source = TK::GetVideoClip(InterfaceRef<TK::IClip>(clip));
    // Nothing is cached yet, so the request can only be queued; the frame is fetched with
    // GetCachedFrame once the loop has delivered it.
    EXPECT_EQ(renderer->RequestFrame(Sec(6), movie, source, {}, false, 800, {}, holder, id, false), YM::kRenderStatus_Queued);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    ASSERT_TRUE(renderer->GetCachedFrame(Sec(6), movie, source, {}, holder));
    EXPECT_EQ(holder->GetFrame()->GetPixels(), late);
    // One kept frame at four bytes per pixel: 96 * 54 * 4 = 20736.
    EXPECT_EQ(renderer->GetKeptBytes(), 96u * 54u * 4u);

    // The waveform of the movie's sound.
    auto sound = PlaceClip(Media(movie, true, true), TK::kMediaType_Audio, 0, {Sec(0), Sec(5), Sec(0), Sec(5)});
    auto generator = TK::GetAudioWaveformGenerator(InterfaceRef<TK::IClip>(sound));
    InterfaceRef<XW::IAudioWaveformBuffer> buffer;
    generator->CreateBuffer(buffer, 20, qorcore::utility::ImmutableString("decode-test"));
    // Two seconds over 20 entries are 0.1 s each, so entry 5, checked below, covers 1.5 s to 1.6
    // s.
    generator->Generate(Sec(1), Sec(3), buffer, false, false);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    ASSERT_EQ(buffer->GetFilledEntryCount(), 20u);
    ASSERT_EQ(buffer->GetChannelEntries().size(), 1u);
    EXPECT_GT(XW::WaveformEntryUpper(buffer->GetChannelEntries()[0][5]), 1000) << "the hum is heard";

    // Damaged copies.
    std::ifstream in(movie, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const testsupport::ScratchFile truncated("truncated.mp4"), corrupt("corrupt.mov");
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    std::string scrambled = bytes;
    // The first 64 bytes stay intact, so the file still begins like a movie; after them every
    // seventh byte is changed. XOR with a non-zero value alters each byte it touches.
    for (std::size_t i = 64; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    std::ofstream(corrupt, std::ios::binary) << scrambled;
    for (const std::string& damaged : {truncated.Path(), corrupt.Path()}) {
        SCOPED_TRACE(damaged);
        std::vector<std::uint32_t> pixels;
        // The string is shared by all calls in this test; clearing it makes sure that a reason
        // found below was set by this call.
        reason.clear();
        EXPECT_FALSE(YM::MediaDecoder::DecodeFrame(damaged, Sec(1), 32, 18, pixels, reason));
        EXPECT_FALSE(reason.empty());
        XW::PcmAudio pcm;
        reason.clear();
        EXPECT_FALSE(YM::MediaDecoder::DecodeAudio(damaged, 16000, pcm, reason));
        EXPECT_FALSE(reason.empty());
    }
}

TEST_F(RenderTest, RequestsCompleteThroughTheLoopAndCancelledOnesStaySilent) {
    auto movie = PlaceClip(Generated("render-queue.mp4", true, false), TK::kMediaType_Video, 0, {Sec(0), Sec(5), Sec(0), Sec(5)});
    const auto source = TK::GetVideoClip(InterfaceRef<TK::IClip>(movie));
    InterfaceRef<YM::RenderFrame> renderer(new YM::RenderFrame());
    // Counts completion messages only; the cast yields nothing for messages of another type.
    struct Sink : qorcore::messaging::Listener {
        int completions = 0;
        void ReceiveMessage(const qorcore::messaging::Message& m) override {
            if (qorcore::messaging::MessageCast<YM::RenderFrameCompletionMessage>(m)) ++completions;
        }
    } sink;
    qorcore::messaging::AddListener(renderer->GetStationName(), &sink);
    renderer->SetOutputFormat({0, 0, 30, 20}, 1.0);
    InterfaceRef<YM::IFrameHolder> holder;
    std::uint32_t id1 = 0, id2 = 0;
    EXPECT_EQ(renderer->RequestFrame(Sec(1), "render-queue.mp4", source, {}, false, 800, {}, holder, id1, false),
              YM::kRenderStatus_Queued);
    EXPECT_EQ(renderer->RequestFrame(Sec(2), "render-queue.mp4", source, {}, false, 800, {}, holder, id2, false),
              YM::kRenderStatus_Queued);
    // Both requests are still waiting, as the loop has not run, so the second is withdrawn before
    // its completion can be announced.
    renderer->CancelRequest(id2);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_EQ(sink.completions, 1);
    EXPECT_TRUE(renderer->GetCachedFrame(Sec(1), "render-queue.mp4", source, {}, holder));
    EXPECT_FALSE(renderer->GetCachedFrame(Sec(2), "render-queue.mp4", source, {}, holder));
    // The same time, path and source as the finished request: the frame is answered at once, with
    // no further run of the loop.
    EXPECT_EQ(renderer->RequestFrame(Sec(1), "render-queue.mp4", source, {}, false, 800, {}, holder, id1, false),
              YM::kRenderStatus_FrameAvailable);
}


// Generated frames are drawn on the workers, several at once, each thread with its own text
// context: what arrives is what this thread draws for the same frame.
TEST_F(RenderTest, GeneratedFramesMadeOnWorkersMatchTheSameFramesMadeHere) {
    // The clip lasts 50 s, so all the seconds asked for below, 0 to 11, lie inside it.
    auto movie = PlaceClip(Generated("render-workers", true, false), TK::kMediaType_Video, 0, {Sec(0), Sec(50), Sec(0), Sec(50)});
    const auto source = TK::GetVideoClip(InterfaceRef<TK::IClip>(movie));
    InterfaceRef<YM::RenderFrame> renderer(new YM::RenderFrame());
    // A completion without a frame is recorded as an empty reference, so the number of entries
    // equals the number of completions, failed ones included.
    struct Sink : qorcore::messaging::Listener {
        std::vector<InterfaceRef<RL::IVideoFrame>> frames;
        void ReceiveMessage(const qorcore::messaging::Message& m) override {
            if (const auto* done = qorcore::messaging::MessageCast<YM::RenderFrameCompletionMessage>(m))
                frames.push_back(done->frame ? done->frame->GetFrame() : InterfaceRef<RL::IVideoFrame>());
        }
    } sink;
    qorcore::messaging::AddListener(renderer->GetStationName(), &sink);
    renderer->SetOutputFormat({0, 0, 96, 54}, 1.0);
    constexpr int kFrames = 12;
    // All requests are made before the loop runs, so several can be in work at the same time.
    for (int i = 0; i < kFrames; ++i) {
        InterfaceRef<YM::IFrameHolder> holder;
        std::uint32_t id = 0;
        EXPECT_EQ(renderer->RequestFrame(Sec(i), "", source, {}, false, 800, {}, holder, id, false), YM::kRenderStatus_Queued);
    }
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    // Done before the ASSERTs below, which may leave the test early, so the station no longer
    // knows the sink when it goes out of scope.
    qorcore::messaging::RemoveListener(renderer->GetStationName(), &sink);
    ASSERT_EQ(sink.frames.size(), static_cast<std::size_t>(kFrames));
    for (int i = 0; i < kFrames; ++i) {
        InterfaceRef<YM::IFrameHolder> holder;
        // Frames are looked up by their time, so the order in which the workers finished does not
        // matter.
        ASSERT_TRUE(renderer->GetCachedFrame(Sec(i), "", source, {}, holder)) << i;
        const auto here = YM::RenderFrame::Render(source, Sec(i), 96, 54);
        ASSERT_TRUE(here && holder->GetFrame());
        EXPECT_EQ(holder->GetFrame()->GetPixels(), here->GetPixels()) << "frame " << i;
    }
}

}  // namespace
