// The media request cache: result codes, de-duplication, one frame request per idle message,
// invalidation, shutdown, the waiting-media counter, and the waveform drawing.
#include <gtest/gtest.h>
#include <cmath>
#include "MediaRequestToken.h"
#include "MediaTestSupport.h"
#include "QV/ComponentChain.h"
#include "QV/KeyframeUtilities.h"
#include "QV/TimeRemapping.h"
#include "TK/ClipMediaServices.h"
#include "XW/AudioWaveformBuffer.h"
#include "YM/RenderFrame.h"
#include "ZAF/DC.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"

namespace {

using namespace mediatest;
using Vantrel::GetMediaRequestCounts;
using Vantrel::kMediaRequest_None;
using Vantrel::kMediaRequest_Pending;
using Vantrel::kMediaRequest_Ready;
using UnknownRef = InterfaceRef<qorcore::classref::Unknown>;

// Holds one video and one audio clip with the same timing: sequence time 0 to 10 s plays media 2
// to 12 s, so item time 1 s reads media 3 s. MediaFixture is the first base, so the loop is reset
// and the renderer class registered before this constructor places the clips.
struct CacheTest : MediaFixture, testing::Test {
    RecordingView view;
    InterfaceRef<TK::ClipTrackItem> video;
    InterfaceRef<TK::ClipTrackItem> audio;
    // Tests step this loop by hand: RunIdle does one idle round, which sends a waiting frame
    // request, and RunUntilIdle goes on until the replies have been delivered too.
    qorcore::loop::UILoop& loop = qorcore::loop::UILoop::Instance();

    CacheTest() {
        auto m = Generated("cache-test.mp4", true, true);
        video = PlaceClip(m, TK::kMediaType_Video, 0, {Sec(0), Sec(10), Sec(2), Sec(12)});
        audio = PlaceClip(m, TK::kMediaType_Audio, 0, {Sec(0), Sec(10), Sec(2), Sec(12)});
        view.sequence = Seq();
        view.track = TrackRef(TK::kMediaType_Video, 0);
    }

    // Asks for a 54 by 40 thumbnail and returns the result code. At the default 0.01 s per pixel
    // it covers 0.54 s from the given item time. A null v stands for the fixture's own view.
    std::int32_t Thumb(const InterfaceRef<TK::ClipTrackItem>& item, TickTime time, UnknownRef& frame, double spp = 0.01,
                       RecordingView* v = nullptr) {
        return Vantrel::RequestThumbnailFrames(Seq(), v ? v : &view, InterfaceRef<TK::ITrackItem>(item), time, spp, 54, 40, true,
                                               frame);
    }
    // Asks for count waveform entries of 0.01 s each, so the default of 100 covers one second from
    // the given item time.
    std::int32_t Wave(const InterfaceRef<TK::ClipTrackItem>& item, TickTime time, UnknownRef& out, std::int32_t count = 100) {
        const double spp = 0.01;
        return Vantrel::RequestWaveform(Seq(), &view, InterfaceRef<TK::ITrackItem>(item), time, spp, count, out);
    }
};

TEST_F(CacheTest, ThumbnailAnswersPendingThenReadyAndCallsTheViewBack) {
    UnknownRef frame;
    EXPECT_EQ(Thumb(audio, Sec(1), frame), kMediaRequest_None) << "an audio item has no thumbnail";
    // The clip's media starts at 2 s, so item time -3 s would be media time -1 s.
    EXPECT_EQ(Thumb(video, Sec(-3), frame), kMediaRequest_None) << "source time before zero";
    EXPECT_EQ(Thumb(video, Sec(1), frame), kMediaRequest_Pending);
    EXPECT_FALSE(frame);
    // The counter is a property of the track, not of the view, and a pending request has raised it
    // by one.
    EXPECT_EQ(CounterOf(view.track), 1);
    loop.RunUntilIdle();
    ASSERT_EQ(view.thumbnails.size(), 1u);
    EXPECT_EQ(view.thumbnails[0].time, Sec(1));
    // The conversion yields an empty reference if the delivered object is no video frame.
    EXPECT_TRUE(InterfaceRef<RL::IVideoFrame>(view.thumbnails[0].frame));
    EXPECT_EQ(CounterOf(view.track), 0) << "a delivered request lowers the counter it raised";
    // The same arguments now find the rendered frame, so the answer comes at once through the
    // frame argument, in the size that was asked for.
    EXPECT_EQ(Thumb(video, Sec(1), frame), kMediaRequest_Ready);
    const InterfaceRef<RL::IVideoFrame> ready(frame);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->GetWidth(), 54);
    EXPECT_EQ(ready->GetHeight(), 40);
}

TEST_F(CacheTest, NonClipItemsRaiseAndRecordNothing) {
    UnknownRef frame;
    const auto gap = TrackRef(TK::kMediaType_Video, 0);
    // The clip ends at 10 s, so 20 s is beyond it; the track still answers with an item there, but
    // one that is no clip.
    auto item = InterfaceRef<TK::IClipTrack>(gap)->GetItemAt(Sec(20));
    ASSERT_TRUE(item);
    EXPECT_THROW(Vantrel::RequestThumbnailFrames(Seq(), &view, item, Sec(0), 0.01, 10, 10, true, frame),
                 qorcore::classref::NullInterfaceException);
    // The exception has to come before anything is queued, or a request that can never be served
    // would stay behind.
    EXPECT_EQ(GetMediaRequestCounts().waiting, 0u);
}

TEST_F(CacheTest, SameThumbnailIsRecordedOnceWhileWaitingAndInFlight) {
    UnknownRef frame;
    EXPECT_EQ(Thumb(video, Sec(1), frame), kMediaRequest_Pending);
    // Some unrelated object is put in the argument first, so that finding it empty afterwards
    // proves the call cleared it.
    frame = UnknownRef(InterfaceRef<TK::ITrackItem>(video));
    EXPECT_EQ(Thumb(video, Sec(1), frame), kMediaRequest_Pending);
    EXPECT_FALSE(frame) << "a repeated request empties the frame argument";
    EXPECT_EQ(GetMediaRequestCounts().waiting, 1u);
    // One idle round moves the request from waiting to in flight, so the next call has to be
    // matched against the requests already sent and not just the queue.
    loop.RunIdle();
    EXPECT_EQ(GetMediaRequestCounts().inFlight, 1u);
    EXPECT_EQ(Thumb(video, Sec(1), frame), kMediaRequest_Pending);
    EXPECT_EQ(GetMediaRequestCounts().waiting, 0u);
    // Three calls were made, but only the first raised the counter. If a repeat raised it as well,
    // the single delivery could not bring it back to zero.
    EXPECT_EQ(CounterOf(view.track), 1);
}

TEST_F(CacheTest, OneFrameRequestPerIdleMessage) {
    UnknownRef frame;
    // The times differ, so these are three separate requests and none is folded into another.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Thumb(video, Sec(i), frame), kMediaRequest_Pending);
    const auto before = GetMediaRequestCounts().requestCounter;
    EXPECT_EQ(loop.RunIdle(), 1u) << "the idle round asks for another while requests wait";
    EXPECT_EQ(GetMediaRequestCounts().waiting, 2u);
    EXPECT_EQ(GetMediaRequestCounts().inFlight, 1u);
    // One token exists for each request in flight; the two still waiting have none yet.
    EXPECT_EQ(GetMediaRequestCounts().tokens, 1u);
    EXPECT_EQ(GetMediaRequestCounts().requestCounter, before + 1);
    // Two more rounds send the remaining two requests, one each.
    loop.RunIdle();
    loop.RunIdle();
    EXPECT_EQ(GetMediaRequestCounts().waiting, 0u);
    EXPECT_EQ(GetMediaRequestCounts().inFlight, 3u);
    EXPECT_TRUE(view.thumbnails.empty()) << "frames arrive only when the loop runs the renderer's work";
    loop.RunUntilIdle();
    EXPECT_EQ(view.thumbnails.size(), 3u);
    EXPECT_EQ(GetMediaRequestCounts().tokens, 0u);
    EXPECT_EQ(CounterOf(view.track), 0);
}

TEST_F(CacheTest, AFailedFrameRequestLeavesTheCacheConsistent) {
    UnknownRef frame;
    Thumb(video, Sec(1), frame);
    Vantrel::InitMediaRequests();
    // The renderer must be in hand before the idle round, because the failure is armed for the
    // next request it gets.
    InterfaceRef<YM::IRenderFrame> renderer(Vantrel::GetMediaRequestRenderer());
    ASSERT_TRUE(renderer);
    // FailNextRequest belongs to the concrete class and not to the interface. The cast to a
    // reference throws if the registered renderer is another class.
    dynamic_cast<YM::RenderFrame&>(*renderer).FailNextRequest();
    const auto before = GetMediaRequestCounts();
    // The renderer's failure must be handled inside the idle handler; an exception that got out
    // would end up in the loop.
    EXPECT_NO_THROW(loop.RunIdle());
    const auto after = GetMediaRequestCounts();
    EXPECT_EQ(after.waiting, 0u);
    EXPECT_EQ(after.inFlight, 0u);
    EXPECT_EQ(after.tokens, 0u);
    EXPECT_EQ(after.requestCounter, before.requestCounter) << "the number of a failed request is given back";
    EXPECT_EQ(CounterOf(view.track), 0);
    // A leftover entry would make this call look like a repeat. The counter check above and this
    // answer together show that nothing of the failed request remains.
    EXPECT_EQ(Thumb(video, Sec(1), frame), kMediaRequest_Pending) << "the same request can be made again";
}

TEST_F(CacheTest, RepliesThatAreDroppedStillLowerTheCounterAndCallNothing) {
    UnknownRef frame;
    Thumb(video, Sec(1), frame);
    loop.RunIdle();  // in flight
    // The view is asked for its sequence when the reply arrives, so changing it now makes an
    // outstanding reply stale. The request is still taken off the books, only the callback is left
    // out.
    view.sequence = nullptr;  // the view now shows another sequence
    loop.RunUntilIdle();
    EXPECT_TRUE(view.thumbnails.empty());
    EXPECT_EQ(GetMediaRequestCounts().inFlight, 0u);
    EXPECT_EQ(CounterOf(view.track), 0);

    // A completion for a cancelled request: its token is still alive and matches nothing.
    view.sequence = Seq();
    // A new time keeps this part independent of the frame rendered for 1 s above.
    Thumb(video, Sec(2), frame);
    loop.RunIdle();
    ASSERT_EQ(GetMediaRequestCounts().inFlight, 1u);
    // Cancelling drops the token and lowers the counter at once, without waiting for the renderer
    // to answer.
    Vantrel::CancelMediaRequestsForView(&view);
    EXPECT_EQ(GetMediaRequestCounts().tokens, 0u);
    EXPECT_EQ(CounterOf(view.track), 0);
    YM::RenderFrameCompletionMessage late;
    // The cache has let go of its own token, so the test builds one with the number given out last
    // and sends the completion itself.
    late.token = UnknownRef(InterfaceRef<Vantrel::IMediaRequestToken>(new Vantrel::MediaRequestToken(GetMediaRequestCounts().requestCounter)));
    InterfaceRef<YM::IRenderFrame> renderer(Vantrel::GetMediaRequestRenderer());
    qorcore::messaging::BroadcastMessage(renderer->GetStationName(), late);
    // This also lets any work the renderer still has for the cancelled request run; neither that
    // nor the late message may reach the view.
    loop.RunUntilIdle();
    EXPECT_TRUE(view.thumbnails.empty());
}

TEST_F(CacheTest, InvalidationInsideAndOutsideARange) {
    // The second view shows the same sequence and track, so only the view itself tells its request
    // at 1 s from the first view's.
    RecordingView other;
    other.sequence = Seq();
    other.track = TrackRef(TK::kMediaType_Video, 0);
    UnknownRef frame;
    // Thumbnails 54 pixels of 0.01 s: [1, 1.54] and [5, 5.54] of the item starting at 0.
    Thumb(video, Sec(1), frame);
    Thumb(video, Sec(5), frame);
    Thumb(video, Sec(1), frame, 0.01, &other);
    UnknownRef wave;
    EXPECT_EQ(Wave(audio, Sec(8), wave), kMediaRequest_Pending);  // [8, 9]
    EXPECT_EQ(GetMediaRequestCounts().waiting, 3u);

    // Inside [4, 6) of this view: only the thumbnail at 5.
    Vantrel::InvalidateMediaRequests(Seq(), &view, Sec(4), Sec(6), true);
    // The thumbnails at 1 s of both views remain. The waveform over [8, 9] does not touch [4, 6)
    // either and is kept.
    EXPECT_EQ(GetMediaRequestCounts().waiting, 2u);
    EXPECT_EQ(GetMediaRequestCounts().waveforms, 1u);
    // Outside [0.5, 2) of this view: the waveform at 8 goes, the thumbnail at 1 stays.
    Vantrel::InvalidateMediaRequests(Seq(), &view, Sec(0.5), Sec(2), false);
    EXPECT_EQ(GetMediaRequestCounts().waveforms, 0u);
    // The other view's thumbnail is untouched here as well, since the call names the first view.
    EXPECT_EQ(GetMediaRequestCounts().waiting, 2u);
    // Another sequence matches nothing; a null view drops every request of the sequence.
    auto second = project->AddSequence(TK::SequenceLayout{u"Sequence 2"});
    // The range covers all times, so the sequence alone decides that nothing is dropped.
    Vantrel::InvalidateMediaRequests(InterfaceRef<TK::ISequence>(second), nullptr, Sec(0), qormediatypes::kTime_Max, true);
    EXPECT_EQ(GetMediaRequestCounts().waiting, 2u);
    // No request lies between 100 and 200 s, yet all go: with a null view the range is not looked
    // at.
    Vantrel::InvalidateMediaRequests(Seq(), nullptr, Sec(100), Sec(200), true);
    EXPECT_EQ(GetMediaRequestCounts().waiting, 0u);
    EXPECT_EQ(CounterOf(view.track), 0) << "every dropped request lowered the counter it raised";
}

TEST_F(CacheTest, AnEmptySequenceDropsEverything) {
    UnknownRef frame, wave;
    Thumb(video, Sec(1), frame);
    // Sends the first request, so that one is in flight, one waiting and one waveform pending when
    // the drop comes.
    loop.RunIdle();
    Thumb(video, Sec(2), frame);
    Wave(audio, Sec(1), wave);
    Vantrel::InvalidateMediaRequests({}, &view, Sec(50), Sec(60), false);
    const auto c = GetMediaRequestCounts();
    EXPECT_EQ(c.waiting + c.inFlight + c.waveforms + c.tokens, 0u);
    // The caller still holds the buffer it was given, and the flag on it is how it can tell that
    // the buffer will not be filled.
    EXPECT_TRUE(InterfaceRef<XW::IAudioWaveformBuffer>(wave)->IsCancelled());
    loop.RunUntilIdle();
    EXPECT_TRUE(view.thumbnails.empty());
    EXPECT_TRUE(view.waveforms.empty());
}

TEST_F(CacheTest, ShutdownDropsEverythingAndTheNextRequestStartsAgain) {
    UnknownRef frame;
    Thumb(video, Sec(1), frame);
    // Leaves one request in flight and queues another after it, so shutdown has to clear both
    // kinds.
    loop.RunIdle();
    Thumb(video, Sec(2), frame);
    // The counter and the station name are kept to compare with the values after the restart.
    const auto counter = GetMediaRequestCounts().requestCounter;
    const auto station = Vantrel::GetMediaRequestStation();
    Vantrel::ShutdownMediaRequests();
    auto c = GetMediaRequestCounts();
    EXPECT_FALSE(c.initialised);
    EXPECT_FALSE(c.hasRenderer);
    EXPECT_EQ(c.waiting + c.inFlight + c.tokens, 0u);
    EXPECT_EQ(CounterOf(view.track), 0);
    // With the station gone, the reply to the request in flight has nowhere to arrive when the
    // loop runs below.
    EXPECT_FALSE(qorcore::messaging::IsStationRegistered(station));
    loop.RunUntilIdle();
    EXPECT_TRUE(view.thumbnails.empty()) << "after shutdown the cache receives nothing";
    Vantrel::ShutdownMediaRequests();  // nothing to do

    // No explicit initialisation is needed: the request itself brings back the renderer and a
    // station, under a new name.
    EXPECT_EQ(Thumb(video, Sec(3), frame), kMediaRequest_Pending);
    c = GetMediaRequestCounts();
    EXPECT_TRUE(c.initialised);
    EXPECT_TRUE(c.hasRenderer);
    EXPECT_NE(Vantrel::GetMediaRequestStation(), station);
    loop.RunIdle();
    // If the numbers began again from zero, a reply from before the shutdown could carry the
    // number of a new request and be taken for its answer.
    EXPECT_EQ(GetMediaRequestCounts().requestCounter, counter + 1) << "request numbers keep counting";
    loop.RunUntilIdle();
    // Only the request for 3 s is delivered; the two dropped at shutdown do not come back.
    EXPECT_EQ(view.thumbnails.size(), 1u);
}

TEST_F(CacheTest, WaveformPendingThenReadyAndRequestedOnceWhilePending) {
    UnknownRef wave, again;
    // The clip's media does have audio, but this item is its video part.
    EXPECT_EQ(Wave(video, Sec(1), wave), kMediaRequest_None) << "a video clip has no waveform generator";
    EXPECT_EQ(Wave(audio, Sec(1), wave), kMediaRequest_Pending);
    EXPECT_EQ(Wave(audio, Sec(1), again), kMediaRequest_Pending);
    // Both callers share one buffer, so both see it filled when the single generation finishes.
    EXPECT_TRUE(qorcore::classref::IsSameObject(wave, again)) << "the pending buffer is the answer";
    EXPECT_EQ(GetMediaRequestCounts().waveforms, 1u);
    loop.RunUntilIdle();
    // One callback for two calls, carrying the number of entries asked for.
    EXPECT_EQ(view.waveforms, std::vector<std::uint32_t>{100});
    EXPECT_EQ(CounterOf(view.track), 0);
    EXPECT_EQ(Wave(audio, Sec(1), wave), kMediaRequest_Ready);
    EXPECT_EQ(Vantrel::GetWaveformChannelCount(wave), 2);
    EXPECT_EQ(GetMediaRequestCounts().waveforms, 0u) << "a filled buffer records nothing";
    // An object that is no waveform buffer counts as having no channels; it does not throw.
    EXPECT_EQ(Vantrel::GetWaveformChannelCount(UnknownRef(InterfaceRef<TK::ITrackItem>(audio))), 0);
}

TEST_F(CacheTest, ReversedClipsReadTheirMediaBackwardsFromTheOutPoint) {
    auto m = Generated("cache-reversed.mp4", true, true);
    // The item lies at 20 to 30 s and plays media 12 s back to 2 s.
    TK::ClipTiming timing{Sec(20), Sec(30), Sec(2), Sec(12)};
    timing.reversed = true;
    auto reversed = PlaceClip(m, TK::kMediaType_Video, 1, timing);
    UnknownRef frame;
    Thumb(reversed, Sec(1), frame);
    loop.RunUntilIdle();
    ASSERT_EQ(view.thumbnails.size(), 1u);
    // The frame of 1 s into the clip is the one 1 s and one frame before the out point.
    InterfaceRef<YM::IRenderFrame> renderer(Vantrel::GetMediaRequestRenderer());
    // The lookup is made for the size of the thumbnail that was requested, 54 by 40.
    renderer->SetOutputFormat(YM::FrameRect{0, 0, 54, 40}, 1.0);
    InterfaceRef<YM::IFrameHolder> holder;
    // The out point is exclusive, so the first frame shown starts one frame before 12 s. One
    // second into the clip that gives 11 s less one frame.
    const TickTime expected = Sec(12) - sequence->GetVideoFrameRate().FrameDuration() - Sec(1);
    // The view receives no media time, so finding this frame in the renderer's cache is what
    // proves which one was rendered.
    EXPECT_TRUE(renderer->GetCachedFrame(expected, "", TK::GetVideoClip(InterfaceRef<TK::IClip>(reversed)),
                                         {qormediatypes::kPixelFormat_BGRA_4444_8u}, holder));
    // A waveform before the media start of a reversed clip answers 1.
    auto a = PlaceClip(m, TK::kMediaType_Audio, 1, timing);
    UnknownRef wave;
    // Item time 11.5 s is media 12 - 11.5 = 0.5 s, and one second read backwards from there would
    // end at -0.5 s.
    EXPECT_EQ(Wave(a, Sec(11.5), wave), kMediaRequest_None);
}

TEST_F(CacheTest, ATimeRemappedClipShowsTheFrameItsSpeedKeyframesGive) {
    auto m = Generated("cache-remapped.mp4", true, false);
    auto clip = PlaceClip(m, TK::kMediaType_Video, 1, {Sec(20), Sec(30), Sec(2), Sec(12)});
    ASSERT_TRUE(QV::TimeRemapping::TurnOn(Seq(), InterfaceRef<TK::ITrackItem>(clip)));
    // Freeze from 4 s of media on: parameter times 4 s to 12 s all play media 4 s.
    const auto chain = QV::ComponentChain::Create(clip->GetComponentChain(), InterfaceRef<TK::ITrackItem>(clip), Seq());
    InterfaceRef<TK::IComponentParam> speed;
    std::shared_ptr<QV::Component> component;
    ASSERT_TRUE(chain->GetTimeRemappingParameter(speed, component));
    TK::ParamData data = QV::ParamDataOf(speed);
    // The insertion below relies on there being exactly a first and a last keyframe.
    ASSERT_EQ(data.keyframes.size(), 2u);
    // Copying the first keyframe keeps its remaining fields valid; only position and value are
    // changed.
    RL::Keyframe freeze = data.keyframes[0];
    freeze.position = Sec(4);
    freeze.value = 4.0;
    // Inserting at index 1 puts the new keyframe between the two, which keeps the list ordered by
    // position.
    data.keyframes.insert(data.keyframes.begin() + 1, freeze);
    // With 4.0 at both ends of the last stretch, every time in between also gives 4.0.
    data.keyframes.back().value = 4.0;
    ASSERT_TRUE(QV::CommitParamData(Seq(), speed, data));
    UnknownRef frame;
    // Item time 6 s plus the in point of 2 s is parameter time 8 s, which without the freeze would
    // show media 8 s.
    Thumb(clip, Sec(6), frame);  // parameter time 8 s: frozen
    loop.RunUntilIdle();
    ASSERT_EQ(view.thumbnails.size(), 1u);
    InterfaceRef<YM::IRenderFrame> renderer(Vantrel::GetMediaRequestRenderer());
    renderer->SetOutputFormat(YM::FrameRect{0, 0, 54, 40}, 1.0);
    InterfaceRef<YM::IFrameHolder> holder;
    const auto videoClip = TK::GetVideoClip(InterfaceRef<TK::IClip>(clip));
    EXPECT_TRUE(renderer->GetCachedFrame(Sec(4), "", videoClip, {qormediatypes::kPixelFormat_BGRA_4444_8u}, holder));
    EXPECT_FALSE(renderer->GetCachedFrame(Sec(8), "", videoClip, {qormediatypes::kPixelFormat_BGRA_4444_8u}, holder))
        << "not the frame the clip would show without its keyframes";
}

TEST(WaveformDrawing, ScaleSampleFollowsTheSquareRootLaw) {
    // The expected values are the square root of the magnitude times 32767, with the sign put
    // back: 16384 gives the root of 536854528, about 23170.12.
    EXPECT_NEAR(Vantrel::ScaleWaveformSample(16384, true), 23170.12, 0.01);
    // The magnitude is 32768, one more than the largest positive sample, so the result lies just
    // past -32767.
    EXPECT_NEAR(Vantrel::ScaleWaveformSample(-32768, true), -32767.5, 0.01);
    EXPECT_EQ(Vantrel::ScaleWaveformSample(-1234, false), -1234.0);
    EXPECT_EQ(Vantrel::ScaleWaveformSample(0, true), 0.0);
}

// A buffer of two channels whose every entry has the given peaks.
InterfaceRef<qorcore::classref::Unknown> FlatWaveform(std::uint32_t count, std::int16_t upper, std::int16_t lower, bool bars) {
    auto* buffer = new XW::AudioWaveformBuffer(count, 2, qorcore::utility::ImmutableString("test"));
    InterfaceRef<XW::IAudioWaveformBuffer> ref(buffer);
    // Fill is called on the concrete class, hence the raw pointer; ref already holds the buffer.
    // Both channels get the same entries.
    buffer->Fill({std::vector<std::uint32_t>(count, XW::PackWaveformEntry(upper, lower)),
                  std::vector<std::uint32_t>(count, XW::PackWaveformEntry(upper, lower))},
                 bars);
    return InterfaceRef<qorcore::classref::Unknown>(ref);
}

// Looks down a single column and returns the rows that have any opacity, top to bottom, so front
// is the highest drawn row and back the lowest.
std::vector<int> FilledRows(const ZAF::DC& dc, int x, int height) {
    std::vector<int> rows;
    for (int y = 0; y < height; ++y)
        if (dc.GetPixel({x, y}).a != 0) rows.push_back(y);
    return rows;
}

TEST(WaveformDrawing, LaneBaselinesOfTwoChannelsInAHundredPixels) {
    const KEL::ParamColor<unsigned char> color(200, 100, 50);
    // The rectangle covers rows 10 to 109, giving each channel a lane of 50 rows. Column 20, which
    // the checks read, lies well inside its 40 columns.
    const ZAF::Rect rect = ZAF::Rect::FromXYWH(5, 10, 40, 100);
    {
        // Silent entries, line form: the centre lines lie one row above the baselines y + 26 and y + 76.
        ZAF::DC dc(60, 130);
        Vantrel::DrawWaveform(dc, rect, color, 0, FlatWaveform(40, 0, 0, true), false, false);
        EXPECT_EQ(FilledRows(dc, 20, 130), (std::vector<int>{35, 36, 85, 86}));
    }
    {
        // Compressed bars of full scale grow up from y + 50 and y + 100 by twice the half lane (48).
        ZAF::DC dc(60, 130);
        Vantrel::DrawWaveform(dc, rect, color, 0, FlatWaveform(40, 32767, -32767, true), false, true);
        const auto rows = FilledRows(dc, 20, 130);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), 10 + 50 - 48);
        EXPECT_EQ(rows.back(), 10 + 100 - 1);
        // The second lane's bars start at 110 - 48 = row 62, and the first lane's stop above row
        // 60, so row 60 stays clear even at full scale.
        EXPECT_TRUE(dc.GetPixel({20, 10 + 50}).a == 0) << "a gap between the lanes";
    }
}

TEST(WaveformDrawing, NothingIsDrawnOutsideTheRectangle) {
    const ZAF::Rect rect = ZAF::Rect::FromXYWH(10, 10, 30, 40);
    // Starting at entry 5 still leaves 45 entries for 30 columns, so the drawing does not run out
    // of data.
    for (std::uint32_t first : {0u, 5u}) {
        for (bool compressed : {false, true}) {
            ZAF::DC dc(60, 70);
            Vantrel::DrawWaveform(dc, rect, {255, 255, 255}, first, FlatWaveform(50, 32767, -32768, !compressed), false,
                                  compressed);
            // Counts the drawn pixels, since a drawing that did nothing would also leave
            // everything outside the rectangle empty.
            int inside = 0;
            for (int y = 0; y < 70; ++y)
                for (int x = 0; x < 60; ++x) {
                    if (dc.GetPixel({x, y}).a == 0) continue;
                    EXPECT_TRUE(rect.Contains({x, y})) << x << "," << y << " first " << first;
                    ++inside;
                }
            EXPECT_GT(inside, 0);
        }
    }
}

TEST(WaveformDrawing, LanesOfTenPixelsOrLessDrawNothing) {
    ZAF::DC dc(40, 40);
    // Two channels in 21 rows leave 10 whole rows each. The peaks are not zero, so the empty
    // result comes from the lane height and not from silence.
    Vantrel::DrawWaveform(dc, ZAF::Rect::FromXYWH(0, 0, 40, 21), {255, 255, 255}, 0, FlatWaveform(40, 1000, -1000, true), false,
                          false);
    EXPECT_TRUE(FilledRows(dc, 10, 40).empty());
}

}  // namespace

namespace {

using namespace mediatest;

// Adds nothing to the base fixture, so the test places its own clip and decides when the loop is
// reset.
struct CacheAfterReset : MediaFixture, testing::Test {};

TEST_F(CacheAfterReset, QueuedRequestsStillGoOutAfterTheLoopWasReset) {
    RecordingView view;
    view.sequence = Seq();
    auto m = Generated("reset.mp4", true, false);
    auto clip = PlaceClip(m, TK::kMediaType_Video, 0, {Sec(0), Sec(5), Sec(0), Sec(5)});
    InterfaceRef<qorcore::classref::Unknown> frame;
    Vantrel::RequestThumbnailFrames(Seq(), &view, InterfaceRef<TK::ITrackItem>(clip), Sec(1), 0.01, 20, 10, true, frame);
    qorcore::loop::UILoop::Instance().Reset();  // drops the idle handlers
    // The request for 1 s is still queued but its idle handler is gone. This second request has to
    // install the handler again even though the queue was not empty.
    Vantrel::RequestThumbnailFrames(Seq(), &view, InterfaceRef<TK::ITrackItem>(clip), Sec(2), 0.01, 20, 10, true, frame);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    // Both arrive, so the request queued before the reset was not lost.
    EXPECT_EQ(view.thumbnails.size(), 2u);
}

}  // namespace
