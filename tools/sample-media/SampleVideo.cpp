/*
 * Draws a small animated scene with Cairo and encodes it through FFmpeg, either as a video with
 * optional sound or as one JPEG. Both public functions paint through DrawScene into a Cairo
 * surface, then convert the pixels with swscale to the planar YUV their encoder takes. For video,
 * OpenEncoder ties each codec to a stream before the header is written, and Drain then moves every
 * frame from encoder to container. The encoders are flushed before the trailer is written.
 * Failures go through Report, which prints the reason and yields false for the caller to pass on.
 */
#include "SampleVideo.h"
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Returning false lets callers report and fail in one statement. With the default error of 0 the
// FFmpeg text stays empty and only the fixed message is printed.
bool Report(const std::string& path, const char* what, int error = 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (error < 0) av_strerror(error, text, sizeof text);
    std::fprintf(stderr, "%s: %s %s\n", path.c_str(), what, text);
    return false;
}

// One picture of the scene at a time, as packed BGRA.
void DrawScene(cairo_surface_t* surface, const SampleVideoSpec& spec, double t) {
    // The sky covers the whole surface, so one surface can be reused for successive pictures
    // without clearing it.
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, spec.height);
    cairo_pattern_add_color_stop_rgb(sky, 0, spec.red, spec.green, spec.blue);
    cairo_pattern_add_color_stop_rgb(sky, 1, spec.red * 0.4, spec.green * 0.4, spec.blue * 0.4);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // Position across the picture from 0 to just under 1, repeating every 10 seconds. At t = 5 it
    // is 0.5: the disc is centred and highest, at 0.2 of the height, while at the edges it sits at
    // 0.6.
    const double along = std::fmod(t / 10.0, 1.0);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.3);
    cairo_arc(cr, along * spec.width, spec.height * (0.6 - 0.4 * std::sin(along * M_PI)), spec.height / 8.0, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.15, 0.35, 0.15);
    cairo_rectangle(cr, 0, spec.height * 0.8, spec.width, spec.height * 0.2);
    cairo_fill(cr);
    char label[32];
    // The time is cut to whole seconds, so t = 75.5 shows 01:15.
    std::snprintf(label, sizeof label, "%02d:%02d", static_cast<int>(t) / 60, static_cast<int>(t) % 60);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, spec.height / 6.0);
    cairo_move_to(cr, 6, spec.height / 5.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, label);
    cairo_destroy(cr);
    // Callers read the pixels straight from memory, so pending drawing has to reach the image
    // first.
    cairo_surface_flush(surface);
}

// Owns the container and the file handle in it, so early returns release both. Formats flagged
// AVFMT_NOFILE do not use a handle opened here, so theirs is left alone.
struct Output {
    AVFormatContext* format = nullptr;
    ~Output() {
        if (format && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

// Owns only the codec context; the AVStream belongs to the format context and is freed with it.
struct Stream {
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    ~Stream() { avcodec_free_context(&codec); }
};

// Sends one frame and writes out whatever packets are ready, which may be none while the encoder
// buffers input. A null frame starts the flush, after which that encoder accepts no more frames.
bool Drain(AVFormatContext* format, Stream& s, AVFrame* frame, const std::string& path) {
    int error = avcodec_send_frame(s.codec, frame);
    if (error < 0) return Report(path, "cannot encode", error);
    AVPacket* packet = av_packet_alloc();
    while ((error = avcodec_receive_packet(s.codec, packet)) >= 0) {
        // The encoder counts in its own time base, but the container may have picked another when
        // the header was written. A pts of 1 at 1/6 s becomes 15000 in a stream counting 1/90000
        // s.
        av_packet_rescale_ts(packet, s.codec->time_base, s.stream->time_base);
        packet->stream_index = s.stream->index;
        // This call takes over the packet's data and leaves it blank, so the same packet can be
        // used again on the next pass.
        error = av_interleaved_write_frame(format, packet);
        if (error < 0) {
            av_packet_free(&packet);
            return Report(path, "cannot write", error);
        }
    }
    av_packet_free(&packet);
    // EAGAIN means the encoder wants more input and EOF that a flush is complete; both are normal
    // ends of the loop.
    return error == AVERROR(EAGAIN) || error == AVERROR_EOF;
}

// Expects s.codec to be allocated and configured already. The global header flag must be set
// before opening, and the parameters copied afterwards, because opening can produce the extra data
// the container needs.
bool OpenEncoder(AVFormatContext* format, Stream& s, const AVCodec* codec, const std::string& path) {
    s.stream = avformat_new_stream(format, nullptr);
    if (!s.stream) return Report(path, "cannot add a stream");
    if (format->oformat->flags & AVFMT_GLOBALHEADER) s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int error = avcodec_open2(s.codec, codec, nullptr);
    if (error < 0) return Report(path, "cannot open the encoder", error);
    avcodec_parameters_from_context(s.stream->codecpar, s.codec);
    s.stream->time_base = s.codec->time_base;
    return true;
}

}  // namespace

// The order matters: streams are added first, then the file is opened, then the header is written,
// and only then packets. Output is declared before both Streams, so the codecs are freed before
// the container.
bool WriteSampleVideo(const SampleVideoSpec& spec) {
    const std::string& path = spec.path;
    Output out;
    int error = avformat_alloc_output_context2(&out.format, nullptr, nullptr, path.c_str());
    if (error < 0 || !out.format) return Report(path, "no container for this name", error);
    const bool transport = std::string(out.format->oformat->name) == "mpegts";

    const AVCodec* videoCodec = avcodec_find_encoder(transport ? AV_CODEC_ID_MPEG2VIDEO : AV_CODEC_ID_MPEG4);
    if (!videoCodec) return Report(path, "no video encoder");
    Stream video;
    video.codec = avcodec_alloc_context3(videoCodec);
    video.codec->width = spec.width;
    video.codec->height = spec.height;
    video.codec->time_base = AVRational{1, spec.framesPerSecond};
    video.codec->framerate = AVRational{spec.framesPerSecond, 1};
    video.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most two seconds between key frames, which is 12 pictures at the default rate of 6.
    video.codec->gop_size = spec.framesPerSecond * 2;
    video.codec->max_b_frames = 0;
    video.codec->bit_rate = 120000;
    if (!OpenEncoder(out.format, video, videoCodec, path)) return false;

    Stream sound;
    const AVCodec* audioCodec = nullptr;
    if (spec.withSound) {
        audioCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!audioCodec) return Report(path, "no audio encoder");
        sound.codec = avcodec_alloc_context3(audioCodec);
        sound.codec->sample_rate = 22050;
        // Takes the first format the encoder lists, which decides how the samples are filled in
        // below.
        sound.codec->sample_fmt = audioCodec->sample_fmts ? audioCodec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&sound.codec->ch_layout, 1);
        sound.codec->bit_rate = 32000;
        sound.codec->time_base = AVRational{1, sound.codec->sample_rate};
        if (!OpenEncoder(out.format, sound, audioCodec, path)) return false;
    }

    if (!(out.format->oformat->flags & AVFMT_NOFILE)) {
        error = avio_open(&out.format->pb, path.c_str(), AVIO_FLAG_WRITE);
        if (error < 0) return Report(path, "cannot create", error);
    }
    error = avformat_write_header(out.format, nullptr);
    if (error < 0) return Report(path, "cannot write the header", error);

    // RGB24 uses 32 bits per pixel with the top byte unused. On a little-endian machine that lies
    // in memory as B, G, R and a spare byte, hence the BGRA source format for swscale.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, spec.width, spec.height);
    SwsContext* sws = sws_getContext(spec.width, spec.height, AV_PIX_FMT_BGRA, spec.width, spec.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                     nullptr, nullptr, nullptr);
    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = spec.width;
    picture->height = spec.height;
    av_frame_get_buffer(picture, 0);
    AVFrame* samples = nullptr;
    if (spec.withSound) {
        samples = av_frame_alloc();
        samples->format = sound.codec->sample_fmt;
        // Encoders with a fixed frame size need exactly that many samples per frame; 0 means any
        // size will do, so 1024 is used.
        samples->nb_samples = sound.codec->frame_size > 0 ? sound.codec->frame_size : 1024;
        av_channel_layout_copy(&samples->ch_layout, &sound.codec->ch_layout);
        samples->sample_rate = sound.codec->sample_rate;
        av_frame_get_buffer(samples, 0);
    }

    bool ok = true;
    const std::int64_t frames = static_cast<std::int64_t>(std::llround(spec.seconds * spec.framesPerSecond));
    // Without sound this is 0, and the codec, which is null then, is not touched.
    const std::int64_t sampleCount = static_cast<std::int64_t>(std::llround(spec.seconds * (spec.withSound ? sound.codec->sample_rate : 0)));
    std::int64_t frame = 0, sample = 0;
    // The times frame / rate and sample / sample_rate are compared by cross-multiplying, which
    // avoids rounding. At 6 pictures and 22050 samples per second with 1024-sample chunks, picture
    // 0 goes first, then four chunks, since 4096 * 6 is the first product to reach 22050. Without
    // sound the first test is already true, so the null codec is not read.
    while (ok && (frame < frames || sample < sampleCount)) {
        // Whichever stream is behind goes next, so the container interleaves them.
        const bool pictureNext = sample >= sampleCount ||
                                 (frame < frames && frame * sound.codec->sample_rate <= sample * static_cast<std::int64_t>(spec.framesPerSecond));
        if (pictureNext) {
            DrawScene(surface, spec, static_cast<double>(frame) / spec.framesPerSecond);
            // The encoder may still hold a reference to the previous picture's buffer; this gives
            // a fresh one if so.
            av_frame_make_writable(picture);
            const std::uint8_t* planes[1] = {cairo_image_surface_get_data(surface)};
            const int strides[1] = {cairo_image_surface_get_stride(surface)};
            sws_scale(sws, planes, strides, 0, spec.height, picture->data, picture->linesize);
            picture->pts = frame++;
            ok = Drain(out.format, video, picture, path);
        } else {
            av_frame_make_writable(samples);
            const int n = samples->nb_samples;
            for (int i = 0; i < n; ++i) {
                const double t = static_cast<double>(sample + i) / sound.codec->sample_rate;
                // A 110 Hz tone whose loudness swells between 0.2 and 1 of its 0.3 peak every two
                // seconds. Scaled by 32000 the peak is 9600, well inside 16 bits.
                const double v = 0.3 * std::sin(2 * M_PI * 110.0 * t) * (0.6 + 0.4 * std::sin(2 * M_PI * 0.5 * t));
                if (samples->format == AV_SAMPLE_FMT_FLTP)
                    reinterpret_cast<float*>(samples->data[0])[i] = static_cast<float>(v);
                else
                    reinterpret_cast<std::int16_t*>(samples->data[0])[i] = static_cast<std::int16_t>(v * 32000.0);
            }
            samples->pts = sample;
            // Chunks are always full, so the sound can run past sampleCount by less than one
            // chunk.
            sample += n;
            ok = Drain(out.format, sound, samples, path);
        }
    }
    // Buffered packets must come out before the trailer closes the container.
    if (ok) ok = Drain(out.format, video, nullptr, path);
    if (ok && spec.withSound) ok = Drain(out.format, sound, nullptr, path);
    if (ok && av_write_trailer(out.format) < 0) ok = Report(path, "cannot finish");
    av_frame_free(&picture);
    av_frame_free(&samples);
    sws_freeContext(sws);
    cairo_surface_destroy(surface);
    return ok;
}

// Only the colours and size of the spec matter here, since DrawScene reads nothing else from it.
bool WriteSamplePhoto(const std::string& path, double red, double green, double blue) {
    SampleVideoSpec spec;
    spec.red = red;
    spec.green = green;
    spec.blue = blue;
    spec.width = 320;
    spec.height = 240;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec) return Report(path, "no JPEG encoder");
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->width = spec.width;
    c->height = spec.height;
    c->time_base = AVRational{1, 1};
    c->pix_fmt = AV_PIX_FMT_YUVJ420P;
    c->flags |= AV_CODEC_FLAG_QSCALE;
    // With the QSCALE flag the quality is fixed rather than driven by a bit rate, and is given in
    // lambda units, hence the conversion from a quantiser of 4.
    c->global_quality = FF_QP2LAMBDA * 4;
    if (avcodec_open2(c, codec, nullptr) < 0) {
        avcodec_free_context(&c);
        return Report(path, "cannot open the JPEG encoder");
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, spec.width, spec.height);
    // Four seconds in, the disc is 0.4 of the way across, at x = 128, and the label reads 00:04.
    DrawScene(surface, spec, 4.0);
    AVFrame* picture = av_frame_alloc();
    picture->format = c->pix_fmt;
    picture->width = spec.width;
    picture->height = spec.height;
    av_frame_get_buffer(picture, 0);
    SwsContext* sws = sws_getContext(spec.width, spec.height, AV_PIX_FMT_BGRA, spec.width, spec.height, AV_PIX_FMT_YUVJ420P, SWS_BILINEAR,
                                     nullptr, nullptr, nullptr);
    const std::uint8_t* planes[1] = {cairo_image_surface_get_data(surface)};
    const int strides[1] = {cairo_image_surface_get_stride(surface)};
    sws_scale(sws, planes, strides, 0, spec.height, picture->data, picture->linesize);
    picture->pts = 0;
    // The null frame follows at once because there is just one picture.
    bool ok = avcodec_send_frame(c, picture) >= 0 && avcodec_send_frame(c, nullptr) >= 0;
    AVPacket* packet = av_packet_alloc();
    // Opened only after encoding was accepted, so an encoder failure leaves an existing file
    // untouched.
    FILE* f = ok ? std::fopen(path.c_str(), "wb") : nullptr;
    ok = f != nullptr;
    while (ok && avcodec_receive_packet(c, packet) >= 0) {
        ok = std::fwrite(packet->data, 1, static_cast<std::size_t>(packet->size), f) == static_cast<std::size_t>(packet->size);
        av_packet_unref(packet);
    }
    if (f) std::fclose(f);
    if (!ok) Report(path, "cannot write");
    av_packet_free(&packet);
    sws_freeContext(sws);
    av_frame_free(&picture);
    cairo_surface_destroy(surface);
    avcodec_free_context(&c);
    return ok;
}
