-- A random player from the start, on a connection that fails now and then.
-- Any crash, leak, stray warning or screen with no way on fails it, naming the seed.
launch{}
monkey{seed="1", actions="800", frames_per_drawing="60"}
