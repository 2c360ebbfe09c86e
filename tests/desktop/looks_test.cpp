// What the windows look like on the screen of a desktop: readable captions, message boxes in the
// game's dialog look, statistics figures inside their cells.
