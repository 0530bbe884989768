"""Two particle descriptions, one for each emitter mode, with a star embedded in them."""
import base64
import gzip
import math
import plistlib

from canvas import Canvas, write

star = Canvas(32, 32)
star.paint((255, 255, 255), lambda x, y: 3 * (math.sqrt(abs(x - 16)) + math.sqrt(abs(y - 16)) - 4.4))


def color(key, *values):
    return {key + channel: value for channel, value in zip(("Red", "Green", "Blue", "Alpha"), values)}


def describe(name, **keys):
    keys |= dict(duration=-1, blendFuncSource=770, blendFuncDestination=1, rotationEndVariance=180,
                 textureImageData=base64.b64encode(gzip.compress(star.png(), mtime=0)).decode())
    write(f"particles/{name}.plist", plistlib.dumps(keys))


describe("fountain", emitterType=0, maxParticles=90, particleLifespan=1.5, angle=90, angleVariance=9,
         speed=190, speedVariance=25, gravityy=-240, startParticleSize=16, finishParticleSize=8,
         **color("startColor", 1, 0.8, 0.3, 1), **color("finishColor", 0.9, 0.3, 0.3, 0.3))
describe("vortex", emitterType=1, maxParticles=90, particleLifespan=2, angleVariance=180,
         maxRadius=52, maxRadiusVariance=4, minRadius=4, rotatePerSecond=160, startParticleSize=14, finishParticleSize=4,
         **color("startColor", 0.3, 0.6, 1, 0.7), **color("finishColor", 0.9, 0.9, 1, 1))
