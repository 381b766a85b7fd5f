#pragma once

/* The film decoder's interface: plain C, so that the game can load the decoder as a module of its own when a movie
 * starts and link none of the video libraries into its start. The module exports one function, vv_film_api, that
 * hands out a table of the calls below; the table's version must match the one the game was built with.
 *
 * A film is read a piece at a time: each call to next gives one picture or one run of sound, in the order the file
 * holds them, or says that the film is over or broken. A picture stays inside the decoder until the next call and
 * is turned into RGBA only when asked, so pictures that come too late to show cost no conversion. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VV_FILM_API_VERSION 1

typedef struct VvFilm VvFilm;

typedef struct VvFilmInfo {
    int width, height;   /* of the pictures, in pixels */
    double frameSeconds; /* the time between two pictures */
    double duration;     /* of the whole film in seconds; 0 when the file does not say */
    int hasSound;
    int sampleRate; /* of the sound handed out: interleaved stereo, 16 bits a sample */
} VvFilmInfo;

typedef enum VvFilmStep { VV_FILM_ERROR = -1, VV_FILM_PICTURE = 1, VV_FILM_SOUND = 2, VV_FILM_END = 3 } VvFilmStep;

typedef struct VvFilmPiece {
    double time;            /* when it is due, in seconds from the film's start */
    const int16_t* samples; /* sound only: `frames` left and right pairs, valid until the next call */
    int frames;
} VvFilmPiece;

typedef struct VvFilmApi {
    int version;
    /* Opens a film file. NULL on failure, with the reason written into `error`. */
    VvFilm* (*open)(const char* path, char* error, size_t errorSize);
    void (*info)(const VvFilm* film, VvFilmInfo* info);
    /* Decodes up to the next picture or run of sound. */
    VvFilmStep (*next)(VvFilm* film, VvFilmPiece* piece);
    /* The picture that next last gave, as width * height * 4 bytes of RGBA. 0 on success. */
    int (*picture)(VvFilm* film, uint8_t* rgba);
    /* Why the last call failed. */
    const char* (*error)(const VvFilm* film);
    void (*close)(VvFilm* film);
} VvFilmApi;

typedef const VvFilmApi* (*VvFilmApiFunction)(void);
#define VV_FILM_API_SYMBOL "vv_film_api"

#ifdef __cplusplus
}
#endif
