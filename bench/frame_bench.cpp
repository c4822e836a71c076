// How long the player waits: building the form and drawing the first screen, redrawing what a
// tick changes, and a second of play in virtual time.
#include "form/design_pictures.h"
#include "form/frmdelvano.h"
#include "form_pictures.h"
#include "game/procedures.h"
#include "platform/drawing/picture_file.h"
#include "platform/drawing/scaled_bitmaps.h"
#include "platform/script/recording_speaker.h"
#include "platform/text/typesetter.h"
#include "platform/window/offscreen_canvas.h"
#include "resident_memory.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using bench::resident_mebibytes;

struct Game {
    platform::VirtualClock clock;
    platform::RecordingSpeaker speaker;
    form::Frmdelvano form;
    game::Procedures procedures;

    explicit Game(platform::Typesetter& typesetter)
        : form(clock, typesetter)
        , procedures(form, speaker)
    {
        form.load();
    }
};

// The game with its first screen drawn, played a second at a time at 25 frames: each frame advances
// the clock 40 ms and paints only what changed.
struct Playing {
    platform::Typesetter typesetter;
    Game game { typesetter };
    platform::OffscreenCanvas canvas { game.form, typesetter };

    Playing() { canvas.paint(); }

    void play_a_second()
    {
        for (int frame = 0; frame < 25; ++frame) {
            game.form.advance(game.clock, game.clock.now() + platform::Milliseconds(40));
            for (auto const& area : game.form.take_damage())
                canvas.paint(area);
        }
    }
};

// Creating the form, Load, and drawing the whole first screen. The pictures the first screen
// shows are decoded on the first iteration, as they are once per run of the game, but for the
// large ones kept only at the size shown, which each new canvas decodes again to scale them; the
// others are not decoded at all.
void FirstScreen(benchmark::State& state)
{
    platform::Typesetter typesetter;
    for (auto _ : state) {
        Game game(typesetter);
        platform::OffscreenCanvas canvas(game.form, typesetter);
        canvas.paint();
        benchmark::DoNotOptimize(canvas.pixel(500, 300));
    }
    // Everything the game holds once its first screen is drawn: pictures, fonts, the form.
    state.counters["resident_MiB"] = resident_mebibytes();
    state.counters["pictures_held_decoded"] = static_cast<double>(form::DesignPictures::shared().decoded_count());
}
BENCHMARK(FirstScreen)->Unit(benchmark::kMillisecond);

// Decoding the largest pictures: the garden photograph and the tree.
void DecodePicture(benchmark::State& state, form::PictureFile file)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decode_picture(file(), "bench"));
}
BENCHMARK_CAPTURE(DecodePicture, garden, form::pictures::garden_jpg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePicture, tree, form::pictures::tree_gif)->Unit(benchmark::kMillisecond);

// A whole redraw of the window.
void FullRedraw(benchmark::State& state)
{
    platform::Typesetter typesetter;
    Game game(typesetter);
    platform::OffscreenCanvas canvas(game.form, typesetter);
    for (auto _ : state)
        canvas.paint();
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond);

// Scaling a falling piece's picture to a new height, as it shrinks while it falls.
void ScalePiece(benchmark::State& state)
{
    auto const piece = platform::decode_picture(form::pictures::torn_2_gif(), "bench");
    int height = 81;
    for (auto _ : state) {
        platform::SurfacePtr const scaled = platform::resample(piece->surface(), { 117, height });
        benchmark::DoNotOptimize(scaled.get());
        height = height == 81 ? 80 : 81;
    }
}
BENCHMARK(ScalePiece)->Unit(benchmark::kMicrosecond);

// Scaling the tree's picture (380 x 699) to the size the first screen shows it at, as each start
// of the game does.
void ScaleTree(benchmark::State& state)
{
    auto const tree = platform::decode_picture(form::pictures::tree_gif(), "bench");
    for (auto _ : state) {
        platform::SurfacePtr const scaled = platform::resample(tree->surface(), { 243, 570 });
        benchmark::DoNotOptimize(scaled.get());
    }
}
BENCHMARK(ScaleTree)->Unit(benchmark::kMicrosecond);

// Every picture of the form let go of, to be decoded again when next drawn or read, as in a game
// just started.
void forget_decoded_pictures()
{
    platform::VirtualClock clock;
    platform::Typesetter typesetter;
    form::Frmdelvano const form(clock, typesetter);
    form.picture().bitmap()->release_pixels();
    for (auto const* images :
        { &form.Image1, &form.Image2, &form.Image3, &form.Image5, &form.Image6, &form.Image8, &form.Image9 })
        for (auto const& image : *images)
            image.picture().bitmap()->release_pixels();
    for (auto const* image : { &form.Image4, &form.Image7 })
        image->picture().bitmap()->release_pixels();
}

// The frame of a moment of play, timed alone: `prepare` (untimed), then `moment` and redrawing what
// it damaged. In a game that has shown only its first screen (`first_in_game`), the pictures that
// screen does not show are not decoded yet: the moment's frame decodes those it shows, and scales
// them. Otherwise they are decoded already (as after a while of play) and only scaled again.
template <typename Prepare, typename Moment>
void time_frame(benchmark::State& state, bool first_in_game, Prepare prepare, Moment moment)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (first_in_game)
            forget_decoded_pictures();
        auto playing = std::make_unique<Playing>();
        form::Frmdelvano& form = playing->game.form;
        prepare(form);
        for (auto const& area : form.take_damage())
            playing->canvas.paint(area);
        state.ResumeTiming();
        moment(form);
        for (auto const& area : form.take_damage())
            playing->canvas.paint(area);
        state.PauseTiming();
        playing.reset();
        state.ResumeTiming();
    }
}

// The first pop: the right lane's balloon hit by the arrow, its piece shown in its place.
void PopFrame(benchmark::State& state, bool first_in_game)
{
    time_frame(
        state, first_in_game,
        [](form::Frmdelvano& form) {
            form.Image3[11].set_top(5100);
            form.Image1[0].set_left(7000);
            form.Image1[0].set_top(5000);
        },
        [](form::Frmdelvano& form) { form.Timer3.raise_now(); });
}
BENCHMARK_CAPTURE(PopFrame, first_in_game, true)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(PopFrame, pictures_decoded, false)->Unit(benchmark::kMillisecond)->Iterations(30);

// A new question with flowers of a kind the first screen does not show (nine of the last kind),
// and its bush.
void QuestionFrame(benchmark::State& state, bool first_in_game)
{
    time_frame(
        state, first_in_game,
        [](form::Frmdelvano& form) {
            form.Label4.set_caption("8");
            form.Label7.set_caption("29");
        },
        [](form::Frmdelvano& form) { form.Command9.set_value(true); });
}
BENCHMARK_CAPTURE(QuestionFrame, first_in_game, true)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(QuestionFrame, pictures_decoded, false)->Unit(benchmark::kMillisecond)->Iterations(30);

// One second of play with the arrow flying: the ticks, and redrawing only what they changed.
void SecondOfPlay(benchmark::State& state)
{
    Playing playing;
    for (auto _ : state) {
        playing.game.form.click(playing.game.form.Command1[2]);
        playing.play_a_second();
    }
}
BENCHMARK(SecondOfPlay)->Unit(benchmark::kMillisecond);

// One second of idle play: the balloons rising, the timers ticking, nothing shot.
void IdleSecond(benchmark::State& state)
{
    Playing playing;
    for (auto _ : state)
        playing.play_a_second();
}
BENCHMARK(IdleSecond)->Unit(benchmark::kMicrosecond);

}
