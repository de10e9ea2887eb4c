// The SDL2 implementation of the platform services (window, drawing, events, sound).
