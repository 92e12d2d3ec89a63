// The fixed addresses of the skin's links and the contribution mail.
#pragma once

#define SPONSOR_URL         "http://www.tarvosbilgisayar.com.tr/"
#define PUBLISHER_BOOKS_URL "http://www.tarvosyayincilik.com.tr/kitaplar/bilisim/"
#define SUPPORT_MAIL        "destek@zelvani.com.tr"
