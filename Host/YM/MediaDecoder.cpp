/*
 * Reads media files through FFmpeg: Probe describes the streams, DecodeFrame gives the picture
 * shown at a time, and DecodeAudio gives the whole sound at a chosen rate. Each call opens the
 * file anew and closes it on return, so nothing is kept between calls. Both decoders run the same
 * cycle: FeedNextPacket hands over one packet, then frames are received until the decoder wants
 * more, and at the end of the file it is drained. The picture then goes through Scale, the sound
 * through a resampler. Failures return false with a reason.
 */
#include "YM/MediaDecoder.h"
#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace YM {

using qormediatypes::TickTime;

namespace {

constexpr std::int64_t kT = TickTime::kTicksPerSecond;
// Frames larger than this are refused: no camera writes them, and their buffers would be huge.
constexpr int kMaxDimension = 16384;
constexpr int kMaxChannels = 8;

std::string ErrorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// The FFmpeg free functions take the address of a pointer so that they can null it; here that is
// the deleter's own copy, as unique_ptr has already let go of its pointer.
struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

bool Open(const std::string& path, Input& input, std::string& reason) {
    // The libraries' own log stays quiet: what goes wrong is told through the reasons.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    AVFormatContext* raw = nullptr;
    int error = avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    if (error < 0) {
        reason = "cannot open the media file: " + ErrorText(error);
        return false;
    }
    // Ownership passes only now: when avformat_open_input fails it has freed the context itself.
    // From here on, an early return closes the file through input.
    input.reset(raw);
    error = avformat_find_stream_info(raw, nullptr);
    if (error < 0) {
        reason = "cannot read the media file's streams: " + ErrorText(error);
        return false;
    }
    return true;
}

bool OpenDecoder(AVStream* stream, Codec& codec, std::string& reason) {
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) {
        reason = std::string("no decoder for the ") + avcodec_get_name(stream->codecpar->codec_id) + " stream";
        return false;
    }
    codec.reset(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) {
        reason = "cannot set up the decoder";
        return false;
    }
    // This has to be set before avcodec_open2, which sets up the decoder's threading.
    codec->thread_count = 1;
    const int error = avcodec_open2(codec.get(), decoder, nullptr);
    if (error < 0) {
        reason = "cannot open the decoder: " + ErrorText(error);
        return false;
    }
    return true;
}

// Gives the decoder the next packet of its stream; at the end of the file, the signal to give
// what it still holds (draining).
void FeedNextPacket(AVFormatContext* input, AVCodecContext* codec, int index, AVPacket* packet, bool& draining, int& lastError) {
    // Any read failure counts as the end of the file, so a file that breaks off still yields the
    // frames decoded up to there. The null packet starts the draining; callers must not feed again
    // once draining is set.
    if (av_read_frame(input, packet) < 0) {
        draining = true;
        avcodec_send_packet(codec, nullptr);
        return;
    }
    if (packet->stream_index == index) {
        // Callers must receive until EAGAIN before they feed again: a packet that is refused
        // because the decoder is full is released below and not sent a second time. Other errors
        // are only noted, so that one damaged packet does not end the decoding.
        const int sent = avcodec_send_packet(codec, packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) lastError = sent;
    }
    av_packet_unref(packet);
}

// Converts a stamp counted in units of base seconds to ticks: 45000 at a base of 1/90000 is half
// of kT. The product is formed in 128 bits because it can exceed 64, and a result outside the
// range of TickTime becomes kTime_Invalid instead of being cut off by the cast.
TickTime TicksOf(std::int64_t value, AVRational base) {
    if (value == AV_NOPTS_VALUE || base.den == 0) return qormediatypes::kTime_Invalid;
    const __int128 ticks = static_cast<__int128>(value) * base.num * kT / base.den;
    if (ticks > qormediatypes::kTime_Max.GetTicks() || ticks < qormediatypes::kTime_Min.GetTicks()) return qormediatypes::kTime_Invalid;
    return TickTime(static_cast<std::int64_t>(ticks));
}

// Falls back to the duration of the whole file, counted in AV_TIME_BASE units, when the stream
// states none or one that is not positive. Zero means that neither is known.
TickTime StreamDuration(const AVFormatContext* input, const AVStream* stream) {
    TickTime d = TicksOf(stream->duration, stream->time_base);
    if (d == qormediatypes::kTime_Invalid || d <= TickTime(0)) d = TicksOf(input->duration, AVRational{1, AV_TIME_BASE});
    return d == qormediatypes::kTime_Invalid || d < TickTime(0) ? qormediatypes::kTime_Zero : d;
}

// The frame's pixels scaled to fit the box, centred on black.
bool Scale(const AVFrame* frame, int width, int height, std::vector<std::uint32_t>& pixels, std::string& reason) {
    if (frame->width <= 0 || frame->height <= 0 || frame->width > kMaxDimension || frame->height > kMaxDimension) {
        reason = "the picture has no usable size";
        return false;
    }
    // The smaller ratio makes both sides fit: 1920x1080 in a 640x640 box scales by 1/3 to 640x360,
    // with 140 black rows above and below. The clamps keep a very flat picture at least one pixel
    // high; they need a box of at least 1x1, which DecodeFrame checks.
    const double scale = std::min(static_cast<double>(width) / frame->width, static_cast<double>(height) / frame->height);
    const int w = std::clamp(static_cast<int>(frame->width * scale + 0.5), 1, width);
    const int h = std::clamp(static_cast<int>(frame->height * scale + 0.5), 1, height);
    SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_BGRA,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws) {
        reason = "cannot convert the picture's pixel format";
        return false;
    }
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(w) * h * 4);
    std::uint8_t* planes[4] = {bgra.data(), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    const int rows = sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(sws);
    if (rows != h) {
        reason = "cannot convert the picture";
        return false;
    }
    pixels.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
    const int x0 = (width - w) / 2, y0 = (height - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The bytes lie in memory as blue, green, red, alpha and are packed as 0xAARRGGBB: 10,
            // 20, 30 gives 0xFF1E140A. The source's alpha is replaced by full opacity, not blended
            // with the black.
            const std::uint8_t* p = &bgra[(static_cast<std::size_t>(y) * w + x) * 4];
            pixels[static_cast<std::size_t>(y + y0) * width + (x + x0)] =
                0xFF000000u | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
        }
    return true;
}

}  // namespace

bool MediaDecoder::Probe(const std::string& path, MediaProbe& probe, std::string& reason) {
    Input input;
    if (!Open(path, input, reason)) return false;
    probe = MediaProbe{};
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* s = input->streams[i];
        const AVCodecParameters* p = s->codecpar;
        // Cover art in a sound file is stored as a video stream with this disposition; counting it
        // would make the file look like video.
        if (p->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            if (probe.videoStreams++ == 0) {
                probe.hasVideo = true;
                probe.width = p->width;
                probe.height = p->height;
                probe.videoDuration = StreamDuration(input.get(), s);
                // The average rate serves when r_frame_rate is not set. At 30000/1001 a frame
                // lasts kT * 1001 / 30000 ticks, rounded down; with neither rate known, frameTicks
                // keeps its default.
                const AVRational rate = s->r_frame_rate.num > 0 && s->r_frame_rate.den > 0 ? s->r_frame_rate : s->avg_frame_rate;
                if (rate.num > 0 && rate.den > 0) probe.frameTicks = static_cast<std::int64_t>(static_cast<__int128>(kT) * rate.den / rate.num);
                // Picture files are read by the image demuxers ("image2", "jpeg_pipe", ...).
                const std::string_view format = input->iformat->name ? input->iformat->name : "";
                const bool picture = format == "image2" || (format.size() > 5 && format.ends_with("_pipe"));
                // An nb_frames of 0 means that the count is unknown, so only exactly 1 marks a
                // still.
                probe.still = picture || (input->iformat->flags & AVFMT_NOTIMESTAMPS) != 0 || s->nb_frames == 1;
            }
        } else if (p->codec_type == AVMEDIA_TYPE_AUDIO) {
            if (probe.audioStreams++ == 0) {
                probe.hasAudio = true;
                probe.sampleRate = p->sample_rate;
                probe.channels = p->ch_layout.nb_channels;
                probe.audioDuration = StreamDuration(input.get(), s);
            }
        }
    }
    if (!probe.hasVideo && !probe.hasAudio) {
        reason = "the media file has neither video nor audio";
        return false;
    }
    if (probe.hasVideo && (probe.width <= 0 || probe.height <= 0 || probe.width > kMaxDimension || probe.height > kMaxDimension)) {
        reason = "the video has no usable picture size";
        return false;
    }
    return true;
}

bool MediaDecoder::DecodeFrame(const std::string& path, TickTime time, int width, int height, std::vector<std::uint32_t>& pixels,
                               std::string& reason) {
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) {
        reason = "no picture of that size";
        return false;
    }
    Input input;
    if (!Open(path, input, reason)) return false;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        reason = "the media file has no video";
        return false;
    }
    AVStream* stream = input->streams[index];
    Codec codec;
    if (!OpenDecoder(stream, codec, reason)) return false;
    const AVRational base = stream->time_base;
    // Stamps need not start at 0, so the requested time is counted from the stream's start: one
    // second at a base of 1/90000 with a start of 3000 gives a target of 93000. Negative times
    // count as 0.
    const std::int64_t first = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    const std::int64_t target =
        first + static_cast<std::int64_t>(static_cast<__int128>(std::max<std::int64_t>(time.GetTicks(), 0)) * base.den / (static_cast<__int128>(kT) * base.num));
    if (time > TickTime(0)) av_seek_frame(input.get(), index, target, AVSEEK_FLAG_BACKWARD);  // a failed seek decodes from the start

    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc()), shown(av_frame_alloc());
    bool haveShown = false, done = false, draining = false;
    int lastError = 0;
    while (!done) {
        if (!draining) FeedNextPacket(input.get(), codec.get(), index, packet.get(), draining, lastError);
        for (;;) {
            const int got = avcodec_receive_frame(codec.get(), frame.get());
            if (got == AVERROR(EAGAIN)) break;
            if (got < 0) {
                // Before draining, a decoding error is only noted and the next packet is tried;
                // while draining no packets are left, so any error ends the search.
                done = draining || got == AVERROR_EOF;
                if (got != AVERROR_EOF) lastError = got;
                break;
            }
            const std::int64_t pts = frame->best_effort_timestamp;
            // The picture on show at target is the last one stamped at or before it. With frames
            // at 0, 3003 and 6006 and a target of 4000, the frame at 6006 ends the search and 3003
            // stays. If the very first frame is already later, it is taken. When the frames run
            // out, the last one stays.
            if (haveShown && pts != AV_NOPTS_VALUE && pts > target) {
                done = true;
                av_frame_unref(frame.get());
                break;
            }
            // av_frame_move_ref overwrites its destination without releasing it, so the earlier
            // picture must be let go first.
            av_frame_unref(shown.get());
            av_frame_move_ref(shown.get(), frame.get());
            haveShown = true;
            if (pts != AV_NOPTS_VALUE && pts >= target) {
                done = true;
                break;
            }
        }
        // The inner loop gets here while draining only through EAGAIN. As no packet is fed any
        // more, the break below keeps the outer loop from running forever.
        if (draining && !done) {
            // After the last packet the decoder gives what it holds, then EOF.
            const int got = avcodec_receive_frame(codec.get(), frame.get());
            if (got < 0) break;
            av_frame_unref(shown.get());
            av_frame_move_ref(shown.get(), frame.get());
            haveShown = true;
        }
    }
    if (!haveShown) {
        // A single picture, or a file whose index cannot be sought in: read from the start.
        if (time > TickTime(0)) return DecodeFrame(path, TickTime(0), width, height, pixels, reason);
        reason = lastError != 0 ? "the video cannot be decoded: " + ErrorText(lastError) : "the video holds no picture";
        return false;
    }
    return Scale(shown.get(), width, height, pixels, reason);
}

bool MediaDecoder::DecodeAudio(const std::string& path, int rate, XW::PcmAudio& audio, std::string& reason) {
    if (rate <= 0) {
        reason = "no sample rate";
        return false;
    }
    Input input;
    if (!Open(path, input, reason)) return false;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        reason = "the media file has no audio";
        return false;
    }
    Codec codec;
    if (!OpenDecoder(input->streams[index], codec, reason)) return false;
    const int channels = codec->ch_layout.nb_channels;
    if (channels <= 0 || channels > kMaxChannels || codec->sample_rate <= 0) {
        reason = "the audio has no usable channel layout or rate";
        return false;
    }
    SwrContext* swr = nullptr;
    // The converter keeps the channel layout and changes only rate and sample format. S16P is
    // planar, one buffer per channel, as PcmAudio stores it.
    if (swr_alloc_set_opts2(&swr, &codec->ch_layout, AV_SAMPLE_FMT_S16P, rate, &codec->ch_layout, codec->sample_fmt, codec->sample_rate, 0,
                            nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        reason = "cannot convert the audio";
        return false;
    }
    // Refusals above leave the caller's audio untouched; from here on it is replaced, even if no
    // sound is found.
    audio = XW::PcmAudio{};
    audio.sampleRate = static_cast<std::uint32_t>(rate);
    audio.channels.assign(static_cast<std::size_t>(channels), {});
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    std::vector<std::vector<std::int16_t>> chunk(static_cast<std::size_t>(channels));
    int lastError = 0;
    bool draining = false, any = false;
    // Appends one frame, resampled, to every channel; null flushes what the resampler still holds.
    // The room is an upper bound that includes samples held back earlier, so only the number
    // actually made is copied from chunk, which is reused between calls.
    auto convert = [&](const AVFrame* in) {
        const int room = swr_get_out_samples(swr, in ? in->nb_samples : 0);
        if (room <= 0) return;
        std::vector<std::uint8_t*> planes(static_cast<std::size_t>(channels));
        for (int c = 0; c < channels; ++c) {
            chunk[c].resize(static_cast<std::size_t>(room));
            planes[c] = reinterpret_cast<std::uint8_t*>(chunk[c].data());
        }
        const int made = swr_convert(swr, planes.data(), room, in ? const_cast<const std::uint8_t**>(in->extended_data) : nullptr,
                                     in ? in->nb_samples : 0);
        if (made <= 0) return;
        for (int c = 0; c < channels; ++c) audio.channels[c].insert(audio.channels[c].end(), chunk[c].begin(), chunk[c].begin() + made);
    };
    for (;;) {
        if (!draining) FeedNextPacket(input.get(), codec.get(), index, packet.get(), draining, lastError);
        bool finished = false;
        for (;;) {
            const int got = avcodec_receive_frame(codec.get(), frame.get());
            if (got == AVERROR(EAGAIN)) break;
            if (got < 0) {
                finished = draining || got == AVERROR_EOF;
                if (got != AVERROR_EOF) lastError = got;
                break;
            }
            // The converter and the plane pointers were set up for this number of channels, so a
            // frame with another number is skipped.
            if (frame->ch_layout.nb_channels == channels) {
                convert(frame.get());
                any = true;
            }
            av_frame_unref(frame.get());
        }
        if (finished || draining) break;
    }
    // Resampling holds back some samples, and without this flush the end of the sound would be
    // missing. It must come before swr_free. As swr is a raw pointer, a return added between
    // swr_init and here must free it as well.
    convert(nullptr);
    swr_free(&swr);
    if (!any) {
        reason = lastError != 0 ? "the audio cannot be decoded: " + ErrorText(lastError) : "the audio holds no sound";
        return false;
    }
    return true;
}

}  // namespace YM
