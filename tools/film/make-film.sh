#!/usr/bin/env bash
# Makes the intro film from the game's own pictures and the intro's piece: five shots, thirty seconds, 854x480 at
# 30 frames a second, H.264 with AAC sound in an MP4. The pictures are still; every movement is a filter: the
# camera's slow pushes and pulls, the drifting stars, the lantern's stutter and the rings of its call, the ship
# crossing. The same inputs give the same file, byte for byte.
#
#   make-film.sh ASSET_FOLDER INTRO_WAV OUTPUT
#
# ASSET_FOLDER is the built asset folder (the pictures rasterised), INTRO_WAV the piece the sound tool writes.
#
# The shots, by the film's clock (each cross-fades into the next over a second):
#    0 to  7  Beyond Neptune: fade in, the camera pushes in on one small working light.
#    6 to 19  The beacon: the Nomad moored to it, the lantern stutters (8.0, 9.3, 10.4, 10.6 and 11.2 s), wakes
#             on the call's long note at 12 s and rings out, long and short (12 and 14.5 s), then the answer
#             (15.5 and 17.5 s), and the light takes everything.
#   18 to 24  Sent on: down a line of beacons toward a point of light.
#   23 to 30  The Vastrine: the river of stars, the Nomad slowing toward the first star; fade out.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 ASSET_FOLDER INTRO_WAV OUTPUT" >&2
    exit 2
fi
assets=$1 sound=$2 output=$3
pictures=$assets/Texture/Intro
for file in "$pictures"/{Neptune,Beacon,BeaconGlow,Rings,Warp,Vastrine,Stars}.png \
    "$assets"/Texture/Ships/{Nomad,NomadThrust}.png "$sound"; do
    [[ -f $file ]] || { echo "make-film: missing $file" >&2; exit 1; }
done

# The frame. The pictures are drawn for 1920x1080, and places in them are given in those units.
W=854 H=480 FPS=30 SECONDS=30

# A still held for a shot: decoded, scaled and turned into the video's own pixel format once, then repeated
# frame by frame on the film's clock, so that no frame pays for a conversion.
still() { # input or label, seconds, filters to run once first -> a chain without its output label
    echo "[$1]${3:+$3,}loop=loop=-1:size=1,setpts=N/$FPS/TB,trim=end_frame=$(awk "BEGIN { print int($2 * $FPS + 0.5) }"),setpts=N/$FPS/TB"
}

# Each shot is put together on a canvas half as large again as the frame, so that the camera's zoom (1 shows the
# whole canvas) only ever draws the picture smaller than it was drawn. The point given as fractions of the
# picture stays where it is on the screen while the camera zooms. `t` is the shot's own clock in seconds.
CANVAS=$(awk "BEGIN { printf \"%d:%d\", int($W * 1.5 / 2) * 2, int($H * 1.5 / 2) * 2 }")
camera() { # zoom expression of t (every letter t in it is the clock, so no function named with a t), fx, fy
    local zoom=${1//t/(in\/$FPS)}
    echo "zoompan=z='$zoom':x='(iw-iw/zoom)*$2':y='(ih-ih/zoom)*$3':d=1:s=${W}x$H:fps=$FPS"
}

graph=$(mktemp)
trap 'rm -f "$graph" "$output.part.mp4"' EXIT
{
    # Inputs: 0 Neptune, 1 Beacon, 2 BeaconGlow, 3 Rings, 4 Warp, 5 Vastrine, 6 Stars, 7 Nomad, 8 NomadThrust.
    # The near stars, drifting left a little faster than the pictures behind them seem to, as tall as a canvas.
    echo "[6]scale=-2:${CANVAS#*:},format=yuva420p,split=3[starsA][starsB][starsD];"
    echo "[3]split=4[ring1][ring2][ring3][ring4];"
    # The ship as it flies, with its exhaust: one picture, scaled as a whole.
    echo "[8][7]overlay=0:0:format=rgb,format=yuva420p,split=2[shipC][shipD];"

    # 1. Beyond Neptune. The push ends where the light sits, 62 % across and 52 % down.
    echo "$(still 0 7 "scale=$CANVAS,format=yuv420p")[n0];"
    echo "$(still starsA 7)[n1];"
    echo "[n0][n1]overlay=x='-t*9':y=0,$(camera "1+0.3*t/7" 0.62 0.52),fade=t=in:st=0:d=1.5,format=yuv420p[shot1];"

    # 2. The beacon. Layers at the canvas' scale; the lantern's centre in canvas pixels.
    size=$CANVAS
    cw=${size%:*} ch=${size#*:}
    lx=$(awk "BEGIN { print int(1290 * $cw / 1920) }") ly=$(awk "BEGIN { print int(336 * $ch / 1080) }")
    # The lantern is either dark or lit: two finished pictures, and the film cuts between them, as a failing lamp
    # does, until it stays lit on the call's first note.
    echo "[1]scale=$size,format=yuv420p,split=2[dark][bright];"
    echo "[2]scale=$size,format=yuva420p[glow];"
    echo "[bright][glow]overlay=0:0,format=yuv420p[lit];"
    echo "$(still dark 13)[b0];"
    echo "$(still lit 13)[b1];"
    echo "$(still starsB 13)[b2];"
    echo "[b0][b1]overlay=0:0:enable='between(t,2,2.12)+between(t,3.3,3.5)+between(t,4.4,4.48)+between(t,4.6,4.78)+between(t,5.2,5.45)+gte(t,6)'[b3];"
    echo "[b3][b2]overlay=x='-t*7':y=0[b4];"
    # The rings of the call: the long note's wide and slow, the short note's small and quick, then the answer.
    last=b4
    n=0
    for ring in "6 3.0 1.8 1" "8.5 1.5 1.0 1" "9.5 2.6 1.5 0.6" "11.5 1.3 0.8 0.6"; do
        read -r t0 life reach strength <<<"$ring"
        n=$((n + 1))
        side=$(awk "BEGIN { print int($ch * $reach) }")
        # Each ring is its own short stream, started at its moment: scaled only while it lives.
        echo "$(still "ring$n" "$life" "colorchannelmixer=aa=$strength,format=yuva420p"),"`
            `"scale=w='max(2,trunc($side*pow(t/$life,0.6)/2)*2)':h=ow:eval=frame:flags=bilinear,fade=t=out:st=0.3:d=$(awk "BEGIN { print $life - 0.3 }"):alpha=1,"`
            `"setpts=PTS+$t0/TB[r$n];"
        echo "[$last][r$n]overlay=x='$lx-overlay_w/2':y='$ly-overlay_h/2':eof_action=pass[b$((4 + n))];"
        last=b$((4 + n))
    done
    echo "[$last]$(camera "1+0.16*t/13" 0.62 0.38),format=yuv420p[shot2];"

    # 3. Sent on: the camera falls faster and faster toward the point the streaks run from, and the ship,
    # smaller as it goes, is carried toward it.
    echo "$(still 4 6 "scale=$CANVAS,format=yuv420p"),$(camera "1+0.6*pow(t/6,2)" 0.6875 0.435)[w0];"
    echo "$(still shipC 6),"`
        `"scale=w='trunc($W*0.5*(1-0.45*t/6)/2)*2':h=ow/2:eval=frame[w1];"
    echo "[w0][w1]overlay=x='$W*(0.2+0.2*t/6)':y='$H*(0.5+0.01*sin(3*t))-overlay_h/2',format=yuv420p[shot3];"

    # 4. The Vastrine: the camera draws back from the first star while the ship slows toward it.
    echo "$(still 5 7 "scale=$CANVAS,format=yuv420p")[v0];"
    echo "$(still starsD 7)[v1];"
    echo "[v0][v1]overlay=x='-t*6':y=0,$(camera "1.14-0.14*t/7" 0.78 0.70)[v2];"
    echo "$(still shipD 7 "scale=$(awk "BEGIN { print int($W * 0.2 / 2) * 2 }"):-2")[v3];"
    echo "[v2][v3]overlay=x='$W*(-0.2+0.75*(1-pow(1-min(t,6.4)/6.4,2)))':y='$H*(0.80-0.16*(1-pow(1-min(t,6.4)/6.4,2)))-overlay_h/2',format=yuv420p[shot4];"

    # The cuts, then the fade to black at the end.
    echo "[shot1][shot2]xfade=transition=fade:duration=1:offset=6[x1];"
    echo "[x1][shot3]xfade=transition=fadewhite:duration=1:offset=18[x2];"
    echo "[x2][shot4]xfade=transition=fadewhite:duration=1:offset=23,fade=t=out:st=28.8:d=1.2,setsar=1[video]"
} >"$graph"

mkdir -p "$(dirname "$output")"
# Fixed threads and bit-exact flags: the encoder's output depends on neither the machine nor the clock.
ffmpeg -nostdin -hide_banner -loglevel error -y \
    -framerate $FPS -i "$pictures/Neptune.png" -framerate $FPS -i "$pictures/Beacon.png" \
    -framerate $FPS -i "$pictures/BeaconGlow.png" -framerate $FPS -i "$pictures/Rings.png" \
    -framerate $FPS -i "$pictures/Warp.png" -framerate $FPS -i "$pictures/Vastrine.png" \
    -framerate $FPS -i "$pictures/Stars.png" -framerate $FPS -i "$assets/Texture/Ships/Nomad.png" \
    -framerate $FPS -i "$assets/Texture/Ships/NomadThrust.png" -i "$sound" \
    -filter_complex_script "$graph" -map "[video]" -map 9:a -t $SECONDS \
    -c:v libx264 -preset veryfast -crf 20 -profile:v high -pix_fmt yuv420p -r $FPS -threads 4 \
    -c:a aac -b:a 128k -ar 44100 -ac 2 \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -movflags +faststart \
    "$output.part.mp4"

# What the game relies on: the frame, the rate, the codecs and about half a minute.
probe=$(ffprobe -v error -show_entries stream=codec_name,width,height,r_frame_rate:format=duration -of default=nw=1 \
    "$output.part.mp4" | tr '\n' ' ')
for expected in codec_name=h264 codec_name=aac width=$W height=$H r_frame_rate=$FPS/1; do
    [[ " $probe" == *" $expected "* ]] || { echo "make-film: the film is not $expected: $probe" >&2; exit 1; }
done
duration=$(sed -E 's/.*duration=([0-9.]+).*/\1/' <<<"$probe")
awk "BEGIN { exit !($duration >= 29.5 && $duration <= 30.5) }" ||
    { echo "make-film: the film lasts $duration s, not $SECONDS" >&2; exit 1; }
mv "$output.part.mp4" "$output"
