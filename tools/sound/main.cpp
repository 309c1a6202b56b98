// Synthesises every sound of the game. The files are committed: run `tandix-sounds assets/sounds` after a change.

#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "Music.h"
#include "core/audio/Sounds.h"

int main(int argc, char** argv) {
    using namespace tandix;
    if (argc != 2) {
        std::cerr << "usage: tandix-sounds FOLDER\n";
        return 2;
    }

    std::vector<synth::Clip> clips = synth::Effects();
    clips.push_back({Sounds::Music, synth::Music()});

    for (const synth::Clip& clip : clips) {
        const auto file = (std::filesystem::path(argv[1]) / clip.name).replace_extension("wav");
        if (!clip.track.SaveWav(file)) {
            std::cerr << "cannot write " << file.string() << '\n';
            return 1;
        }
    }
    std::cout << "wrote " << clips.size() << " sounds\n";
}
