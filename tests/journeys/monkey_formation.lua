-- A random veteran who meets a mistyped answer that leaves samurai records without a template's id in
-- text, and then opens the formation editor over them.
launch{profile="veteran", at="city"}
monkey{seed="11", actions="300", frames_per_drawing="60"}
