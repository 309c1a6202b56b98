// Synthesises every sound of the game. The files are committed: run `tandix-sounds assets` after changing a recipe.

#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "Music.h"
#include "core/audio/Sounds.h"

int main(int argc, char** argv) {
    using namespace tandix;
    if (argc != 2) {
        std::cerr << "usage: tandix-sounds ASSETS_FOLDER\n";
        return 2;
    }

    std::vector<synth::Clip> clips = synth::Effects();
    clips.push_back({Sounds::Music, synth::Music()});

    for (const synth::Clip& clip : clips) {
        const std::filesystem::path file = std::filesystem::path(argv[1]) / clip.asset;
        std::error_code reportedBySave;
        std::filesystem::create_directories(file.parent_path(), reportedBySave);
        if (!clip.track.SaveWav(file)) {
            std::cerr << "cannot write " << file.string() << '\n';
            return 1;
        }
    }
    std::cout << "wrote " << clips.size() << " sounds\n";
}
