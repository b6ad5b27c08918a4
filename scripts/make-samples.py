#!/usr/bin/env python3
"""Writes the sample projects under samples/: short home movies in the project file format
(OpenTimelineIO JSON with the model's values under metadata "qv")."""
import json, os

T = 254016000000  # ticks per second

def rt(ticks, fps_ticks):
    if ticks % fps_ticks == 0 and T % fps_ticks == 0:
        return {"OTIO_SCHEMA": "RationalTime.1", "rate": float(T // fps_ticks), "value": ticks // fps_ticks}
    if ticks % fps_ticks == 0 and (T * 1001) % (fps_ticks * 1000) == 0:
        return {"OTIO_SCHEMA": "RationalTime.1", "rate": T / fps_ticks, "value": ticks // fps_ticks}
    return {"OTIO_SCHEMA": "RationalTime.1", "rate": float(T), "value": ticks}

def tr(start, dur, f):
    return {"OTIO_SCHEMA": "TimeRange.1", "start_time": rt(start, f), "duration": rt(dur, f)}

class Movie:
    def __init__(self, name, fps_ticks, audio_ticks=5292000):
        self.name, self.f, self.a = name, fps_ticks, audio_ticks
        self.media, self.tracks, self.markers, self.link = [], [], [], 0
        self.points = {"in": None, "out": None, "work_start": None, "work_end": None, "zero": 0}
        # The zoom the project opens at (seconds per pixel): each sample sets one at which its
        # whole sequence spans about 1000 pixels, inside the 1118-pixel time area of the host
        # program's default window.
        self.zoom = 0.25

    def sec(self, s):  # seconds to ticks on the video frame grid
        return round(s * T / self.f) * self.f

    def add_media(self, name, path, video, audio, seconds, still=False):
        d = self.sec(seconds)
        self.media.append({"id": len(self.media), "name": name, "path": path, "has_video": video, "has_audio": audio,
                           "media_start": 0, "video_duration": d if video else 0, "audio_duration": d if audio else 0,
                           "still": still, "fixed_end": True, "content_type": 0, "properties": {}})
        return len(self.media) - 1

    def track(self, kind, name, role="normal"):
        t = {"kind": kind, "name": name, "role": role, "items": [], "transitions": []}
        self.tracks.append(t)
        return t

    def clip(self, track, media, start, end, media_in=0.0, name=None, link=0, volume=0.0, speed=1.0):
        track["items"].append(dict(media=media, start=self.sec(start), end=self.sec(end), media_in=self.sec(media_in),
                                   name=name or self.media[media]["name"], link=link, volume=volume, speed=speed))

    def transition(self, track, name, cut, before, after):
        track["transitions"].append(dict(name=name, cut=self.sec(cut), before=self.sec(before), after=self.sec(after)))

    def new_link(self):
        self.link += 1
        return self.link

    def marker(self, kind, name, at, comment=""):
        self.markers.append(dict(kind=kind, name=name, at=self.sec(at), comment=comment, id=len(self.markers) + 1))

    def _clip_json(self, kind, c):
        m = self.media[c["media"]]
        f = self.f if kind == "Video" else self.a
        dur = c["end"] - c["start"]
        out_point = c["media_in"] + round(dur * c["speed"])
        effects = []
        if c["speed"] != 1.0:
            effects.append({"OTIO_SCHEMA": "LinearTimeWarp.1", "name": "", "effect_name": "LinearTimeWarp",
                            "time_scalar": c["speed"], "metadata": {}})
        length = m["video_duration"] if kind == "Video" else m["audio_duration"]
        ref = {"OTIO_SCHEMA": "ExternalReference.1", "name": m["name"], "target_url": m["path"], "metadata": {},
               "available_range": None if m["still"] else tr(0, length, f)}
        return {"OTIO_SCHEMA": "Clip.1", "name": c["name"], "enabled": True, "source_range": tr(c["media_in"], dur, f),
                "effects": effects, "markers": [], "media_reference": ref,
                "metadata": {"qv": {"master_clip": c["media"], "out_point": out_point, "speed": c["speed"], "reversed": False,
                                    "link": c["link"], "group": 0, "audio_stream": 0,
                                    "opacity": {"value": 100.0, "keyframes": []},
                                    "volume": {"value": c["volume"], "keyframes": []}, "properties": {}}}}

    def _track_json(self, t):
        f = self.f if t["kind"] == "Video" else self.a
        children, pos = [], 0
        trans = sorted(t["transitions"], key=lambda x: x["cut"])
        def flush(upto):
            while trans and trans[0]["cut"] <= upto:
                x = trans.pop(0)
                children.append({"OTIO_SCHEMA": "Transition.1", "name": x["name"], "transition_type": "SMPTE_Dissolve",
                                 "in_offset": rt(x["before"], f), "out_offset": rt(x["after"], f), "metadata": {}})
        flush(0)
        for c in sorted(t["items"], key=lambda c: c["start"]):
            if c["start"] > pos:
                children.append({"OTIO_SCHEMA": "Gap.1", "name": "", "source_range": tr(0, c["start"] - pos, f),
                                 "effects": [], "markers": [], "enabled": True, "metadata": {}})
                flush(c["start"])
            children.append(self._clip_json(t["kind"], c))
            pos = c["end"]
            flush(pos)
        flush(1 << 62)
        return {"OTIO_SCHEMA": "Track.1", "name": t["name"], "kind": t["kind"], "enabled": True, "source_range": None,
                "effects": [], "markers": [], "children": children,
                "metadata": {"qv": {"role": t["role"], "locked": False, "muted": False, "solo": False,
                                    "targeted": t["name"] in ("Video 1", "Audio 1"), "properties": {}}}}

    def write(self, path, project_name):
        colors = {"sequence": "GREEN", "beat": "YELLOW"}
        markers = [{"OTIO_SCHEMA": "Marker.1", "name": m["name"], "color": colors.get(m["kind"], "RED"),
                    "marked_range": tr(m["at"], 0, self.f),
                    "metadata": {"qv": {"id": m["id"], "kind": m["kind"], "comment": m["comment"]}}} for m in self.markers]
        doc = {"OTIO_SCHEMA": "Timeline.1", "name": self.name, "global_start_time": None,
               "metadata": {"qv": {"version": 1,
                                   "project": {"name": project_name, "video_frame_ticks": self.f, "audio_frame_ticks": self.a,
                                               "video_time_display": self.display, "audio_time_display": 200,
                                               "frame_width": 1920, "frame_height": 1080, "pixel_aspect": 1.0, "properties": {}},
                                   "sequence": dict(video_frame_ticks=self.f, audio_frame_ticks=self.a,
                                                    properties={"TL.SQTimePerPixel": {"double": self.zoom}}, **self.points),
                                   "master_clips": self.media}},
               "tracks": {"OTIO_SCHEMA": "Stack.1", "name": "tracks", "source_range": None, "effects": [], "enabled": True,
                          "metadata": {}, "markers": markers, "children": [self._track_json(t) for t in self.tracks]}}
        with open(path, "w") as out:
            json.dump(doc, out, indent=4)
            out.write("\n")

def lake(path):
    m = Movie("Summer at the Lake", 8467200000)  # 30 fps
    m.display = 104
    title = m.add_media("Title: Summer at the Lake", "titles/summer-title.png", True, False, 5, still=True)
    arrive = m.add_media("Arrival", "media/lake-arrival.mp4", True, True, 20)
    swim = m.add_media("Swimming", "media/lake-swimming.mp4", True, True, 30)
    picnic = m.add_media("Picnic", "media/lake-picnic.mp4", True, True, 25)
    voice = m.add_media("Narration", "media/narration-take2.wav", False, True, 8)
    song = m.add_media("Summer Song", "music/summer-song.mp3", False, True, 180)
    v1, v2 = m.track("Video", "Video 1"), m.track("Video", "Video 2")
    m.track("Video", "Video 3")
    a1 = m.track("Audio", "Audio 1")
    m.track("Audio", "Audio 2"); m.track("Audio", "Audio 3")
    nar = m.track("Audio", "Narration", "narration")
    bed = m.track("Audio", "Soundtrack", "soundtrack")
    m.clip(v2, title, 0, 4)
    for media, start, end, media_in in ((arrive, 3, 12, 2), (swim, 12, 20, 5), (picnic, 21, 30, 1)):
        link = m.new_link()
        m.clip(v1, media, start, end, media_in, link=link)
        m.clip(a1, media, start, end, media_in, link=link)
    m.transition(v1, "Cross Dissolve", 12, 0.5, 0.5)
    m.transition(v1, "Dip to Black", 30, 1, 0)
    m.transition(a1, "Constant Power", 12, 0.5, 0.5)
    m.clip(nar, voice, 5, 11, 0.5)
    m.clip(bed, song, 0, 30, 0, volume=-12.0)
    m.marker("sequence", "Arrival", 3, "the car pulls up")
    m.marker("sequence", "Jump!", 15)
    for b in range(0, 30, 2):
        m.marker("beat", "", b)
    m.marker("disc_main_menu", "Menu", 0)
    m.marker("disc_scene", "Swimming", 12)
    m.points.update({"in": 0, "out": m.sec(30), "work_start": 0, "work_end": m.sec(30)})
    m.zoom = 0.03  # 30 s
    m.write(path, "Lake Holiday")

def birthday(path):
    m = Movie("Birthday Party", 10160640000)  # 25 fps
    m.display = 101
    title = m.add_media("Happy Birthday, Mia!", "titles/birthday-title.png", True, False, 5, still=True)
    cake = m.add_media("Cake", "media/party-cake.mov", True, True, 40)
    games = m.add_media("Games", "media/party-games.mov", True, True, 60)
    photo = m.add_media("Group Photo", "photos/group.jpg", True, False, 5, still=True)
    song = m.add_media("Party Music", "music/party.ogg", False, True, 120)
    voice = m.add_media("Grandma", "media/grandma-message.wav", False, True, 10)
    v1 = m.track("Video", "Video 1")
    v2 = m.track("Video", "Video 2")
    a1 = m.track("Audio", "Audio 1")
    m.track("Audio", "Audio 2")
    nar = m.track("Audio", "Narration", "narration")
    bed = m.track("Audio", "Soundtrack", "soundtrack")
    m.clip(v1, title, 0, 3)
    link = m.new_link()
    m.clip(v1, cake, 3, 11, 4, link=link)
    m.clip(a1, cake, 3, 11, 4, link=link)
    link = m.new_link()
    m.clip(v1, games, 11, 15, 10, link=link, speed=2.0, name="Games (fast)")
    m.clip(a1, games, 11, 15, 10, link=link, speed=2.0, name="Games (fast)")
    m.clip(v1, photo, 15, 19)
    m.clip(v2, title, 16, 18, name="The End")
    m.transition(v1, "Cross Dissolve", 3, 0.4, 0.4)
    m.transition(v1, "Cross Dissolve", 15, 0.4, 0.4)
    m.clip(nar, voice, 12, 17, 1)
    m.clip(bed, song, 0, 19, 30, volume=-9.0)
    m.marker("sequence", "Candles", 6)
    m.marker("disc_scene", "Games", 11)
    m.points.update({"work_start": m.sec(3), "work_end": m.sec(15)})
    m.zoom = 0.02  # 19 s
    m.write(path, "Birthday")

def garden(path):
    m = Movie("Garden Walk", 8475667200)  # 29.97 fps
    m.display = 102
    walk = m.add_media("Walk", "media/garden-walk.m2ts", True, True, 45)
    bees = m.add_media("Bees", "media/garden-bees.m2ts", True, True, 12)
    birds = m.add_media("Birdsong", "media/birdsong.wav", False, True, 60)
    v1 = m.track("Video", "Video 1")
    a1 = m.track("Audio", "Audio 1")
    m.track("Audio", "Narration", "narration")
    bed = m.track("Audio", "Soundtrack", "soundtrack")
    for media, start, end, media_in in ((walk, 0, 10, 0), (bees, 10, 16, 2), (walk, 16, 24, 20)):
        link = m.new_link()
        m.clip(v1, media, start, end, media_in, link=link)
        m.clip(a1, media, start, end, media_in, link=link)
    m.transition(v1, "Cross Dissolve", 0, 0, 1)
    m.transition(v1, "Cross Dissolve", 10, 0.5, 0.5)
    m.clip(bed, birds, 0, 24, 3, volume=-18.0)
    m.marker("sequence", "Bees", 10)
    m.zoom = 0.025  # 24 s
    m.write(path, "Garden")

if __name__ == "__main__":
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "samples")
    lake(os.path.join(here, "lake-holiday.otio"))
    birthday(os.path.join(here, "birthday-party.otio"))
    garden(os.path.join(here, "garden-walk.otio"))
