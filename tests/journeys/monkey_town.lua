-- A random veteran in the town, where everything is open, on a connection that fails now and then.
launch{profile="veteran", at="city"}
monkey{seed="2", actions="600", frames_per_drawing="60"}
