#include "platform/linux/images/decoders.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

namespace curtain::platform {

namespace {

/// Left to itself, libjpeg prints its warnings and ends the process on an error.
class JpegErrors : public jpeg_error_mgr {
public:
    JpegErrors()
    {
        jpeg_std_error(this);
        error_exit = fail;
        emit_message = warn;
    }

    /// False when libjpeg gave up. It jumps out of `calls`, which must therefore own nothing.
    template <class Calls>
    bool attempt(const Calls& calls)
    {
        if (setjmp(m_escape))
            return false;
        calls();
        return true;
    }

private:
    [[noreturn]] static void fail(j_common_ptr codec)
    {
        std::longjmp(static_cast<JpegErrors*>(codec->err)->m_escape, 1);
    }

    /// After most warnings, such as that of an early end, libjpeg would make the missing pixels up.
    static void warn(j_common_ptr codec, int level)
    {
        const int code = codec->err->msg_code;
        const bool harmless = code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM || code == JWRN_EXTRANEOUS_DATA;
        if (level < 0 && !harmless)
            fail(codec);
    }

    std::jmp_buf m_escape;
};

template <class Struct>
struct JpegCodec : Struct {
    JpegCodec()
        : Struct{.err = &errors}
    {
    }
    JpegCodec(const JpegCodec&) = delete;
    ~JpegCodec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<Struct*>(this))); }

    JpegErrors errors;
};

/// Collects the compressor's output.
struct JpegOutput : jpeg_destination_mgr {
    JpegOutput()
        : jpeg_destination_mgr{
            .init_destination = [](j_compress_ptr jpeg) { grow(jpeg); },
            .empty_output_buffer = grow,
            .term_destination = [](j_compress_ptr) {},
        }
    {
    }

    static boolean grow(j_compress_ptr jpeg)
    {
        auto& output = static_cast<JpegOutput&>(*jpeg->dest);
        const std::size_t used = output.file.size();
        output.free_in_buffer = used + 4096;
        output.file.resize(used + output.free_in_buffer);
        output.next_output_byte = output.file.data() + used;
        return TRUE;
    }

    Bytes file;
};

/// A progressive file may split its picture into hundreds of scans of a few bytes each, and each of them walks every
/// block of the picture again, at about a twentieth of the cost of decoding it. Encoders write about ten scans, and
/// this many cost no more than a few decodings.
constexpr int kMostScans = 64;

/// Stops the decoding once the file has had its share of scans.
struct ScanLimit : jpeg_progress_mgr {
    ScanLimit()
        : jpeg_progress_mgr{.progress_monitor = check}
    {
    }

    static void check(j_common_ptr codec)
    {
        if (codec->is_decompressor && reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMostScans)
            codec->err->error_exit(codec);
    }
};

/// The four inks are stored inverted.
void convertInksToRgb(Bytes& pixels)
{
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        for (std::size_t i = at; i < at + 3; ++i)
            pixels[i] = static_cast<std::uint8_t>(pixels[i] * pixels[at + 3] / 255);
        pixels[at + 3] = 255;
    }
}

} // namespace

std::optional<Bitmap> decodeJpeg(ByteView file, PictureSize* tooLarge)
{
    ScanLimit scanLimit;
    JpegCodec<jpeg_decompress_struct> jpeg;
    const auto readHeader = [&] {
        jpeg_create_decompress(&jpeg);
        jpeg.progress = &scanLimit;
        jpeg_mem_src(&jpeg, file.data(), file.size());
        jpeg_read_header(&jpeg, TRUE);
    };
    if (!jpeg.errors.attempt(readHeader))
        return std::nullopt;

    auto bitmap = bitmapFor(file, jpeg.image_width, jpeg.image_height, Bitmap::Alpha::Opaque, tooLarge);
    const bool hasInks = jpeg.out_color_space == JCS_CMYK;
    const auto readPixels = [&] {
        jpeg.out_color_space = hasInks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = bitmap->pixels.data() + jpeg.output_scanline * bitmap->bytesPerRow();
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
    };
    if (!bitmap || !jpeg.errors.attempt(readPixels))
        return std::nullopt;
    if (hasInks)
        convertInksToRgb(bitmap->pixels);
    return bitmap;
}

std::optional<Bytes> encodeJpeg(const Bitmap& bitmap, int quality)
{
    JpegOutput output;
    JpegCodec<jpeg_compress_struct> jpeg;
    const auto write = [&] {
        jpeg_create_compress(&jpeg);
        jpeg.dest = &output;
        jpeg.image_width = bitmap.width;
        jpeg.image_height = bitmap.height;
        jpeg.input_components = 4;
        jpeg.in_color_space = JCS_EXT_RGBX;
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, quality, TRUE);
        if (quality >= 100) // the best quality also keeps the colours at full resolution
            jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
        jpeg_start_compress(&jpeg, TRUE);
        while (jpeg.next_scanline < jpeg.image_height) {
            auto* row = const_cast<JSAMPROW>(bitmap.pixels.data() + jpeg.next_scanline * bitmap.bytesPerRow());
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_compress(&jpeg);
    };
    if (!jpeg.errors.attempt(write))
        return std::nullopt;
    output.file.resize(output.file.size() - output.free_in_buffer);
    return std::move(output.file);
}

} // namespace curtain::platform
