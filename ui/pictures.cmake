# The JPEG decoder and the embedded pictures are added here.
