#pragma once

namespace KEL {
class KC_SPRITE;
class KC_TEXTURE;
} // namespace KEL

// A texture from the repository by name: the renderer's default texture when
// it is missing, null only without a repository.
KEL::KC_TEXTURE* shell_texture(const char* name);

// A sprite of the named picture, pivot at its centre, at the game picture's
// centre (whole-number halves).
KEL::KC_SPRITE* make_centred_sprite(const char* name);

// The same, stretched over the whole game picture (dim layers, masks).
KEL::KC_SPRITE* make_full_screen_sprite(const char* name);

// Game width and height of the application state (1024 x 768 without one).
int game_width();
int game_height();
